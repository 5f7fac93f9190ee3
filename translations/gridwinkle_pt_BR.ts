<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>nenhum candidato</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>candidatos %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1, conflito</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>Pensando:  aguarde...</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>soluções: %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>com candidatos: %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>perdido %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>conflito %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>suspeito %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>anômalo %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correto</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uma</translation>
    </message>
    <message>
        <source>several</source>
        <translation>várias</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>P&amp;referências...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>Limpar c&amp;ores</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Resolvido em %1</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>Não foi possível ler o tabuleiro da última sessão (%1); ele foi posto de lado como %2</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>O tabuleiro da última sessão está de volta</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (nem um quebra-cabeça: %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>está aberto em outro programa</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>o Windows não permite este nome (nenhum de &lt; &gt; : &quot; / \ | ? * no nome de um arquivo)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>é somente leitura</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>está aberto em outro programa ou não pode ser substituído (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 não é um tabuleiro: termina após a linha %2 de 810</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 não é um tabuleiro: suas primeiras 810 linhas passam de 64 KiB</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>não é possível exportar para %1: não foi possível desenhar o tabuleiro</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>não é possível exportar para %1: o nome deve terminar em .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>não é possível exportar para %1: o nome deve terminar em .png ou .pdf</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>não foi possível gravar %1: a folha não pôde ser desenhada</translation>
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
        <translation>tentativas</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>além</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>several</source>
        <translation>várias</translation>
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
        <translation>nada a fazer: Pensar não mudaria nada; %1 de 81 células resolvidas</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>sem solução: os números colocados e os candidatos não permitem terminar o tabuleiro</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>nenhum passo seguro restante: o tabuleiro tem várias soluções; %1 de 81 células resolvidas</translation>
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
        <translation>ALS-XZ, duplamente ligado: %1 e %2, números comuns restritos %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ: %1 e %2, número comum restrito %3, também em comum: %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing: %1 e %2 unidos por %3, números comuns restritos %4 e %5, número comum %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Chain do número %1: %2 (%n elo)</numerusform>
            <numerusform>X-Chain do número %1: %2 (%n elos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Chain: %1 (%n elo)</numerusform>
            <numerusform>XY-Chain: %1 (%n elos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>cadeia de inferência alternada agrupada: %1 (%n elo)</numerusform>
            <numerusform>cadeia de inferência alternada agrupada: %1 (%n elos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>cadeia de inferência alternada: %1 (%n elo)</numerusform>
            <numerusform>cadeia de inferência alternada: %1 (%n elos)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1: se %2 fosse falso, a cadeia o tornaria verdadeiro, então %2 é verdadeiro</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1, um laço contínuo</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>coloração simples do número %1: %2 têm a mesma cor e se veem, então essa cor é falsa</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>coloração simples do número %1: %2 contra %3; uma célula que vê as duas cores perde o %1</translation>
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
        <translation>linhas %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colunas %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1: %2 em %3 só está em %4</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>%1 sashimi</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>%1 com barbatana</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1: %2 em %3 só está em %4, exceto pelas barbatanas %5</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>%1 não tem mais candidatos</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 não tem lugar para %2</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>cadeia forçada: %1 leva a uma contradição (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>coloca %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>remove %1</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>cadeia forçada de célula: cada candidato de %1 %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>cadeia forçada de unidade: cada lugar para %1 em %2 %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>rede forçada de profundidade %1: %2 leva a uma contradição</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>candidatos bloqueados (apontando): %1 em %2 só está em %3</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>candidatos bloqueados (reivindicando): %1 em %2 só está em %3</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>arranha-céu: %1 em %2 se apoia em %3, com os topos %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>pipa de duas linhas: %1 em %2 e %3, unidos em %4</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>retângulo vazio: %1 em %2 só está em %3 e %4, e %5 só o tem em %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1: remove %2</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>par oculto %1 contém %2 em %3: remove %4</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>trio oculto %1 contém %2 em %3: remove %4</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>quarteto oculto %1 contém %2 em %3: remove %4</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>retângulo único tipo 3: %1 em %2, com %3 (juntas %4) em %5</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>retângulo único tipo %1: %2 em %3</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>retângulo único oculto: %1 em %2</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1: toda célula vazia exceto %1 tem dois candidatos: %1 recebe o %2</translation>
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
        <translation>%1: pivô %2 com as pinças %3 e %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing: %1 e %2 contêm %3, unidos por %4 em %5 (%6)</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>par remoto: %1 se alternam ao longo de %2</translation>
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
        <translation>médio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>especialista</translation>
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
        <translation>Jogo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>R&amp;einiciar</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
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
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>&amp;Destacar número</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>&amp;Remover destaque</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>&amp;Sobre o Gridwinkle</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>Sobre o Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Mantém os candidatos de sudokus 9×9 e coloca números por lógica.&lt;/p&gt;&lt;p&gt;Licenciado sob a Licença Pública Geral GNU, versão 3 ou posterior (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Avaliar</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>Criando um novo quebra-cabeça; Esc cancela</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>Novo quebra-cabeça cancelado</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>Com a coloração ligada em Preferências:
Ctrl+Alt+1 a 9: a próxima cor para esse candidato da célula em foco
Ctrl+Alt+0: a próxima cor para a célula em foco
Botão direito ou Ctrl+clique: a próxima cor para um candidato; com Shift, para a sua célula</translation>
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
        <translation>Setas: mover a célula em foco
1 a 9 (fileira principal ou teclado numérico): clicar no candidato desse número na célula em foco
Ctrl+1 a 9: clicar duas vezes nesse candidato, colocando o número
Delete, Backspace: clicar duas vezes no número colocado da célula, retirando-o
Alt+1 a 9: destacar esse número; a mesma tecla de novo, Alt+0 ou Esc remove o destaque
Ctrl+H: mostrar o próximo passo; Ctrl+Shift+H: executá-lo
Esc enquanto um novo quebra-cabeça é criado ou um passo é procurado: parar, deixando o tabuleiro como está
Ctrl++ ou Ctrl+=, Ctrl+-, Ctrl+0: ampliar, reduzir, tamanho real</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Especialista</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>E&amp;xtremo</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>&amp;Aplicar dica</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>Procurando o próximo passo; Esc cancela</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>Dica cancelada</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>Imprimir &amp;quebra-cabeças...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>Ler &amp;imagem...</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>Ler imagem</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>a imagem</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>Lendo a imagem; Esc cancela</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>Leitura da imagem cancelada</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>Nenhum quebra-cabeça lido da imagem</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>Falha ao imprimir: não foi possível iniciar a impressora.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Falha ao imprimir.</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>Reiniciar o Gridwinkle?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>Sair do Gridwinkle?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Imprimir Gridwinkle</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>Imprimir os candidatos?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Exportar Gridwinkle</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>Exportar os candidatos?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>Algo deu terrivelmente errado</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>Não há quebra-cabeça na área de transferência: ela não contém texto.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>Não há quebra-cabeça na área de transferência: o texto está em branco.</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>A exportação não está disponível aqui.</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>Nenhuma impressora padrão está configurada, então nada foi impresso.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>Não há quebra-cabeça na área de transferência: %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>não há impressora</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>o tabuleiro guardado está danificado: %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>não é um tabuleiro guardado</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>falta o seu relógio</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>faltam as suas cores</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>é longo demais</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>%n pista lida</numerusform>
            <numerusform>%n pistas lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>%n casa corrigida</numerusform>
            <numerusform>%n casas corrigidas</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>Esta versão do Gridwinkle não lê imagens.</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>%n pista lida.</numerusform>
            <numerusform>%n pistas lidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>%n casa marcada com ? pode ter sido lida errado: confira.</numerusform>
            <numerusform>%n casas marcadas com ? podem ter sido lidas errado: confira.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 não é uma imagem ou está danificado.</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 é grande ou pequena demais para ler: uma imagem pode ter de 50 × 50 pixels até 100 megapixels.</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>Nenhuma grade grande o bastante para ler foi encontrada em %1.</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>A imagem tem mais %n grade: a maior é lida.</numerusform>
            <numerusform>A imagem tem mais %n grades: a maior é lida.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>Ler imagem</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>A grade na imagem</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>Para corrigir uma casa, clique nela e digite um algarismo, ou Delete para esvaziá-la.</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>&amp;Usar este quebra-cabeça</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>Este quebra-cabeça não tem solução: talvez um algarismo tenha sido lido errado.</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>Este quebra-cabeça tem uma solução.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>Este quebra-cabeça tem mais de uma solução: talvez falte uma pista.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>Mostrar &amp;conflitos</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>Re&amp;lógio</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>&amp;Reabrir o último tabuleiro ao iniciar</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>Colorir ca&amp;ndidatos e células com o botão direito ou Ctrl+clique</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>O idioma muda na próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>Com uma página de &amp;respostas no final</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>Imprimir quebra-cabeças</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Quantos:</translation>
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
        <translation>&amp;Salvar PDF...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>Criando quebra-cabeças; Esc cancela</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>Impressão de quebra-cabeças cancelada</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>Salvar quebra-cabeças como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>Não foi possível imprimir os quebra-cabeças</translation>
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
        <translation>um quebra-cabeça em linha ocupa uma só linha, e esta é uma segunda</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 não é um número de 1 a 9 nem um de . 0 - * _</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>uma 82ª célula; um quebra-cabeça em linha tem 81</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>a linha termina após %1 células; um quebra-cabeça em linha tem 81</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>uma décima linha; uma grade tem 9</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 não é um número de 1 a 9, nem um de . 0 - * _, nem uma borda</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>uma décima célula; uma linha da grade tem 9</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>a linha termina após %1 células; uma linha da grade tem 9</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>a grade termina após %1 linhas; são necessárias 9</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>um 730º caractere; uma sequência de candidatos tem 729</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 não é um número nem &apos;.&apos;</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 está na posição %2 de %3, que contém %2 ou um vazio</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>o texto termina após %1 caracteres; uma sequência de candidatos tem 729</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>uma 82ª célula; uma grade de candidatos tem 81</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>&apos;0&apos; fica sozinho, para uma célula sem candidatos</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 não é um número nem uma borda</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>número %1 duas vezes no grupo de %2</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>a grade termina após %1 células; uma grade de candidatos tem 81</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>não é um quebra-cabeça em nenhum formato; no formato &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>um quebra-cabeça passa de %1 KiB, mais do que qualquer formato ocupa</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>não há nenhum quebra-cabeça aqui</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>Incluir minhas &amp;cores</translation>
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
            <numerusform>%n único nu</numerusform>
            <numerusform>%n únicos nus</numerusform>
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
            <numerusform>%n tentativa</numerusform>
            <numerusform>%n tentativas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>O quebra-cabeça como foi lido</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · semente %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n quebra-cabeça</numerusform>
            <numerusform>%n quebra-cabeças</numerusform>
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
        <translation>Impressos %1 em %2</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>Salvo %1: %2 em %3</translation>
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
        <translation>O tabuleiro foi copiado</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>Um tabuleiro foi colado</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportado</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>Candidato %1 retirado de %2</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>Candidato %1 devolvido a %2</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%1 colocado em %2</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%1 retirado de %2</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>A última alteração foi desfeita</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>O tabuleiro foi reiniciado</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 aberto</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>Tabuleiro impresso</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>Tabuleiro impresso sem os candidatos</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Sem destaque</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>Número %1: colocado em %2 célula(s), %3 candidato(s)</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>Pensar colocou %1, removeu %2 e fez %3; o tabuleiro está inconsistente.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>Pensar colocou %1, removeu %2 e fez %3; o tabuleiro está resolvido.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>Pensar colocou %1, removeu %2 e fez %3; Pensar travou com %4 de 81 células resolvidas.</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>Sem nível: os dígitos colocados não têm solução</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>Sem nível: os dígitos colocados têm mais de uma solução</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>Nível %1: %2, %3, %4, %5</translation>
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
            <numerusform>%n tentativa</numerusform>
            <numerusform>%n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>Dica aplicada: %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Novo quebra-cabeça fácil: pontuação %1, técnica mais difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Novo quebra-cabeça médio: pontuação %1, técnica mais difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Novo quebra-cabeça difícil: pontuação %1, técnica mais difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Novo quebra-cabeça para especialistas: pontuação %1, técnica mais difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Novo quebra-cabeça extremo: pontuação %1, técnica mais difícil %2, %3 pistas</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>dificuldade %1, pontuação %2, técnica mais difícil %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>Quebra-cabeça lido da imagem: %1, %2</translation>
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
        <translation>único nu</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>candidatos bloqueados (apontando)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>candidatos bloqueados (reivindicando)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>par nu</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>par oculto</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>trio nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>trio oculto</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>arranha-céu</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>pipa de duas linhas</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>retângulo vazio</translation>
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
        <translation>retângulo único</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>par remoto</translation>
    </message>
    <message>
        <source>finned fish</source>
        <translation>peixe com barbatana</translation>
    </message>
    <message>
        <source>naked quadruple</source>
        <translation>quarteto nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>quarteto oculto</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>coloração simples</translation>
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
        <translation>cadeia de inferência alternada</translation>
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
        <translation>cadeia forçada</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>rede forçada</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1: %2 não mostra nada, nenhum número</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1: %2 mostra &apos;%3&apos;, não um número</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 contém %2 duas vezes, em %3 e %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1: %2 não tem mais candidatos</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2: único oculto, o único lugar para %2 em %3</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2: único nu, o último candidato de %1</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2: a tentativa de %3 levou a uma contradição</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>tentativa %1 = %2 (candidatos %3): sem contradição</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>tentativa %1 = %2 (candidatos %3): contradição, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (resolvida)</translation>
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
        <translation>par nu %1 contém %2 em %3: remove %4</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>trio nu %1 contém %2 em %3: remove %4</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>quarteto nu %1 contém %2 em %3: remove %4</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>quinteto nu %1 contém %2 em %3: remove %4</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>bloco %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>a verificação de consistência falhou</translation>
    </message>
</context>
</TS>
