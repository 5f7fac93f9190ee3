<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>sin candidatos</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>candidatos %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1, conflicto</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>Pensando:  espere, por favor...</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>soluciones: %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>con candidatos: %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>perdido %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>choque %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>sospechoso %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>anómalo %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>error</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>one</source>
        <translation>una</translation>
    </message>
    <message>
        <source>several</source>
        <translation>varias</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>P&amp;referencias...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>Quitar co&amp;lores</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Resuelto en %1</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>No se pudo leer el tablero de la última sesión (%1); se ha apartado como %2</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>El tablero de la última sesión ha vuelto</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (tampoco es un sudoku: %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>está abierto en otro programa</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows no permite este nombre (ninguno de &lt; &gt; : &quot; / \ | ? * en el nombre de un archivo)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>está abierto en otro programa o no se puede reemplazar (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 no es un tablero: termina después de la línea %2 de 810</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 no es un tablero: sus primeras 810 líneas superan los 64 KiB</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>no se puede exportar a %1: no se pudo dibujar el tablero</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>no se puede exportar a %1: el nombre debe terminar en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>no se puede exportar a %1: el nombre debe terminar en .png o .pdf</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>no se puede escribir %1: no se pudo dibujar la hoja</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>simples</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>subconjuntos</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>pruebas</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>más allá</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>several</source>
        <translation>varias</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>inconsistente: %1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>nada que hacer: Pensar no cambiaría nada; %1 de 81 celdas resueltas</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>sin solución: las cifras colocadas y los candidatos no permiten terminar el tablero</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>no queda ningún paso seguro: el tablero tiene varias soluciones; %1 de 81 celdas resueltas</translation>
    </message>
</context>
<context>
    <name>Ladder</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>ALS-XZ, doubly linked: %1 and %2, restricted common digits %3</source>
        <translation>ALS-XZ, doblemente enlazado: %1 y %2, cifras comunes restringidas %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ: %1 y %2, cifra común restringida %3, también en común: %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing: %1 y %2 unidos por %3, cifras comunes restringidas %4 y %5, cifra común %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Chain de la cifra %1: %2 (%n enlace)</numerusform>
            <numerusform>X-Chain de la cifra %1: %2 (%n enlaces)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Chain: %1 (%n enlace)</numerusform>
            <numerusform>XY-Chain: %1 (%n enlaces)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>cadena de inferencia alterna agrupada: %1 (%n enlace)</numerusform>
            <numerusform>cadena de inferencia alterna agrupada: %1 (%n enlaces)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>cadena de inferencia alterna: %1 (%n enlace)</numerusform>
            <numerusform>cadena de inferencia alterna: %1 (%n enlaces)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1: si %2 fuera falso, la cadena lo haría verdadero, así que %2 es verdadero</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1, un bucle continuo</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>coloreado simple de la cifra %1: %2 comparten color y se ven, así que ese color es falso</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>coloreado simple de la cifra %1: %2 contra %3; una celda que ve ambos colores pierde el %1</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>las filas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>las columnas %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1: %2 en %3 solo está en %4</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>%1 sashimi</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>%1 con aleta</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1: %2 en %3 solo está en %4, salvo por las aletas %5</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>a %1 no le queda ningún candidato</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 no tiene sitio para %2</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>cadena forzada: %1 lleva a una contradicción (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>coloca %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>quita %1</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>cadena forzada de celda: cada candidato de %1 %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>cadena forzada de unidad: cada sitio para %1 en %2 %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>red forzada de profundidad %1: %2 lleva a una contradicción</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>candidatos bloqueados (apuntando): %1 en %2 solo está en %3</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>candidatos bloqueados (reclamando): %1 en %2 solo está en %3</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>rascacielos: %1 en %2 se apoya en %3, con las cimas %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>cometa de dos cuerdas: %1 en %2 y %3, unidos en %4</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>rectángulo vacío: %1 en %2 solo está en %3 y %4, y %5 solo lo tiene en %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1: quita %2</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>pareja oculta %1 contiene %2 en %3: quita %4</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>trío oculto %1 contiene %2 en %3: quita %4</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>cuarteto oculto %1 contiene %2 en %3: quita %4</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>rectángulo único tipo 3: %1 en %2, con %3 (en conjunto %4) en %5</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>rectángulo único tipo %1: %2 en %3</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>rectángulo único oculto: %1 en %2</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1: toda celda libre salvo %1 tiene dos candidatos: %1 toma el %2</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>%1: pivot %2 with pincers %3 and %4</source>
        <translation>%1: pivote %2 con pinzas %3 y %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing: %1 y %2 contienen %3, unidos por %4 en %5 de %6</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>pareja remota: %1 alternan a lo largo de %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>experto</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extremo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>Partida</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>&amp;Pensar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>Re&amp;saltar cifra</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>&amp;Quitar resaltado</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>Acerca &amp;de Gridwinkle</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>Acerca de Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Lleva los candidatos de los sudokus de 9×9 y coloca cifras mediante la lógica.&lt;/p&gt;&lt;p&gt;Distribuido bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzle</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nuevo puzle</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Calificar</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>Creando un puzle nuevo; Esc cancela</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>Puzle nuevo cancelado</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>Con el coloreado activado en Preferencias:
Ctrl+Alt+1 a 9: el color siguiente para ese candidato de la celda activa
Ctrl+Alt+0: el color siguiente para la celda activa
Botón derecho o Ctrl+clic: el color siguiente para un candidato; con Mayús, para su celda</translation>
    </message>
    <message>
        <source>Arrow keys: move the focus cell
1 to 9 (main row or keypad): click that digit&apos;s mark in the focus cell
Ctrl+1 to 9: double-click that mark, placing the digit
Delete, Backspace: double-click the cell&apos;s placed digit, taking it back
Alt+1 to 9: highlight that digit; the same key again, Alt+0 or Escape clears
Ctrl+H: show the next step; Ctrl+Shift+H: make it
Escape while a new puzzle is being made or a step is sought: stop, leaving the board as it is
Ctrl++ or Ctrl+=, Ctrl+-, Ctrl+0: zoom in, zoom out, actual size</source>
        <extracomment>The keys table: key names as the keyboard shows them; each line is one key or group.</extracomment>
        <translation>Flechas: mover la celda activa
1 a 9 (fila principal o teclado numérico): pulsar el candidato de esa cifra en la celda activa
Ctrl+1 a 9: doble clic en ese candidato y colocar la cifra
Supr, Retroceso: doble clic en la cifra colocada de la celda y retirarla
Alt+1 a 9: resaltar esa cifra; la misma tecla otra vez, Alt+0 o Esc lo quita
Ctrl+H: mostrar el siguiente paso; Ctrl+Mayús+H: aplicarlo
Esc mientras se crea un puzle nuevo o se busca un paso: detener, el tablero queda como está
Ctrl++ o Ctrl+=, Ctrl+-, Ctrl+0: ampliar, reducir, tamaño real</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>E&amp;xtremo</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>&amp;Aplicar pista</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>Buscando el siguiente paso; Esc cancela</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>Pista cancelada</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>Imprimir &amp;pasatiempos...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>Leer &amp;imagen...</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>Leer imagen</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>Leyendo la imagen; Escape cancela</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>Lectura de la imagen cancelada</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>No se leyó ningún sudoku de la imagen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>No se pudo imprimir: no se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>No se pudo imprimir.</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>¿Reiniciar Gridwinkle?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>¿Salir de Gridwinkle?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Imprimir Gridwinkle</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>¿Imprimir los candidatos?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Exportar Gridwinkle</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>¿Exportar los candidatos?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>Algo ha salido terriblemente mal</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>No hay ningún sudoku en el portapapeles: no contiene texto.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>No hay ningún sudoku en el portapapeles: su texto está en blanco.</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>La exportación no está disponible aquí.</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>No hay ninguna impresora predeterminada configurada, así que no se ha impreso nada.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>No hay ningún sudoku en el portapapeles: %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>no hay ninguna impresora</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>el tablero guardado está dañado: %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>no es un tablero guardado</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>falta su reloj</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>faltan sus colores</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>es demasiado largo</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>%n pista leída</numerusform>
            <numerusform>%n pistas leídas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>%n casilla corregida</numerusform>
            <numerusform>%n casillas corregidas</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>Esta versión de Gridwinkle no puede leer imágenes.</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>%n pista leída.</numerusform>
            <numerusform>%n pistas leídas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>%n casilla marcada con ? puede estar mal leída: revísela.</numerusform>
            <numerusform>%n casillas marcadas con ? pueden estar mal leídas: revíselas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 no es una imagen o está dañado.</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 es demasiado grande o demasiado pequeña para leerla: una imagen puede tener de 50 × 50 píxeles a 100 megapíxeles.</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>No se encontró en %1 ninguna cuadrícula lo bastante grande para leerla.</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>La imagen contiene %n cuadrícula más: se lee la mayor.</numerusform>
            <numerusform>La imagen contiene %n cuadrículas más: se lee la mayor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>Leer imagen</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>La cuadrícula de la imagen</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>Para corregir una casilla, haga clic en ella y escriba una cifra, o Supr para vaciarla.</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>&amp;Usar este sudoku</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>Este sudoku no tiene solución: puede que una cifra esté mal leída.</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>Este sudoku tiene una solución.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>Este sudoku tiene más de una solución: puede que falte una pista.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>Mostrar &amp;conflictos</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>R&amp;eloj</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>&amp;Reabrir el último tablero al iniciar</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>Colorear ca&amp;ndidatos y celdas con el botón derecho o Ctrl+clic</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>El idioma cambia en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>Con una página de &amp;soluciones al final</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>Imprimir pasatiempos</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Cuántos:</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>Por &amp;página:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Guardar PDF...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>Creando pasatiempos; Escape cancela</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>Impresión de pasatiempos cancelada</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>Guardar pasatiempos como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>No se pudieron imprimir los pasatiempos</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>a puzzle line is a single line, and this is a second one</source>
        <translation>un sudoku en línea ocupa una sola línea, y esta es una segunda</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 no es una cifra del 1 al 9 ni uno de . 0 - * _</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>una celda 82; un sudoku en línea tiene 81</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>la línea termina tras %1 celdas; un sudoku en línea tiene 81</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>una décima fila; una cuadrícula tiene 9</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 no es una cifra del 1 al 9, ni uno de . 0 - * _, ni un borde</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>una décima celda; una fila de la cuadrícula tiene 9</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>la fila termina tras %1 celdas; una fila de la cuadrícula tiene 9</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>la cuadrícula termina tras %1 filas; necesita 9</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>un carácter 730; una cadena de candidatos tiene 729</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 no es una cifra ni «.»</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 está en la posición %2 de %3, que contiene %2 o un hueco</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>el texto termina tras %1 caracteres; una cadena de candidatos tiene 729</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>una celda 82; una cuadrícula de candidatos tiene 81</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>«0» va solo, para una celda sin candidatos</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 no es una cifra ni un borde</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>cifra %1 dos veces en el grupo de %2</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>la cuadrícula termina tras %1 celdas; una cuadrícula de candidatos tiene 81</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>no es un sudoku en ningún formato; en formato «%1»: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>un sudoku supera los %1 KiB, más de lo que ocupa cualquier formato</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>aquí no hay ningún sudoku</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>Incluir mis &amp;colores</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>%n único oculto</numerusform>
            <numerusform>%n únicos ocultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>%n único desnudo</numerusform>
            <numerusform>%n únicos desnudos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>%n subconjunto</numerusform>
            <numerusform>%n subconjuntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n prueba</numerusform>
            <numerusform>%n pruebas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>El sudoku tal como se leyó</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · semilla %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n sudoku</numerusform>
            <numerusform>%n sudokus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>Se imprimieron %1 en %2</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>Guardado %1: %2 en %3</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1; %2</source>
        <comment>two sentences told one after the other in the status line</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The board is copied</source>
        <translation>Se ha copiado el tablero</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>Se ha pegado un tablero</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exportado %1</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>Candidato %1 quitado de %2</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>Candidato %1 devuelto a %2</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%1 colocado en %2</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%1 retirado de %2</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>Se ha deshecho el último cambio</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>El tablero se ha reiniciado</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>Tablero impreso</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>Tablero impreso sin sus candidatos</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Sin resaltado</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>Cifra %1: colocada en %2 celda(s), %3 candidato(s)</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>Pensar colocó %1, quitó %2 e hizo %3; el tablero es inconsistente.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>Pensar colocó %1, quitó %2 e hizo %3; el tablero está resuelto.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>Pensar colocó %1, quitó %2 e hizo %3; Pensar se atascó con %4 de 81 celdas resueltas.</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>Sin grado: los dígitos colocados no tienen solución</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>Sin grado: los dígitos colocados tienen más de una solución</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>Grado %1: %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>%n dígito</numerusform>
            <numerusform>%n dígitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>%n candidato</numerusform>
            <numerusform>%n candidatos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n prueba</numerusform>
            <numerusform>%n pruebas</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>Pista aplicada: %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Puzle nuevo fácil: puntuación %1, técnica más difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Puzle nuevo medio: puntuación %1, técnica más difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Puzle nuevo difícil: puntuación %1, técnica más difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Puzle nuevo experto: puntuación %1, técnica más difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Puzle nuevo extremo: puntuación %1, técnica más difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>nivel %1, puntuación %2, técnica más difícil %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>Sudoku leído de la imagen: %1, %2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>único oculto</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>único desnudo</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>candidatos bloqueados (apuntando)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>candidatos bloqueados (reclamando)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>pareja desnuda</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>pareja oculta</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>trío desnudo</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>trío oculto</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>rascacielos</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>cometa de dos cuerdas</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>rectángulo vacío</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>unique rectangle</source>
        <translation>rectángulo único</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>pareja remota</translation>
    </message>
    <message>
        <source>finned fish</source>
        <translation>pez con aleta</translation>
    </message>
    <message>
        <source>naked quadruple</source>
        <translation>cuarteto desnudo</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>cuarteto oculto</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>coloreado simple</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-Chain</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-Chain</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>cadena de inferencia alterna</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-Wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>forcing chain</source>
        <translation>cadena forzada</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>red forzada</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1: %2 no muestra nada, ninguna cifra</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1: %2 muestra «%3», no una cifra</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 contiene %2 dos veces, en %3 y %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1: a %2 no le queda ningún candidato</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2: único oculto, el único sitio para %2 en %3</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2: único desnudo, el último candidato de %1</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2: la prueba de %3 llevó a una contradicción</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>prueba %1 = %2 (candidatos %3): sin contradicción</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>prueba %1 = %2 (candidatos %3): contradicción, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (resuelta)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>pareja desnuda %1 contiene %2 en %3: quita %4</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>trío desnudo %1 contiene %2 en %3: quita %4</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>cuarteto desnudo %1 contiene %2 en %3: quita %4</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>quinteto desnudo %1 contiene %2 en %3: quita %4</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>la caja %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>falló la comprobación de consistencia</translation>
    </message>
</context>
</TS>
