<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>nessun candidato</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>candidati %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1, conflitto</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>Sto pensando:  attendere...</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>soluzioni: %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>con i candidati: %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>perso %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>conflitto %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>sospetto %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>anomalo %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>corretto</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>one</source>
        <translation>una</translation>
    </message>
    <message>
        <source>several</source>
        <translation>diverse</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>P&amp;referenze...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>Togli i co&amp;lori</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Risolto in %1</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>Impossibile leggere la griglia dell&apos;ultima sessione (%1); è stata messa da parte come %2</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>La griglia dell&apos;ultima sessione è tornata</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (e nemmeno un sudoku: %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>è aperto in un altro programma</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows non consente questo nome (nessuno tra &lt; &gt; : &quot; / \ | ? * nel nome di un file)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>è di sola lettura</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>è aperto in un altro programma, oppure non può essere sostituito (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 non è una griglia: finisce dopo la riga %2 di 810</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 non è una griglia: le sue prime 810 righe superano i 64 KiB</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>impossibile esportare in %1: non è stato possibile disegnare la griglia</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>impossibile esportare in %1: il nome deve terminare con .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>impossibile esportare in %1: il nome deve terminare con .png o .pdf</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>impossibile scrivere %1: il foglio non è stato disegnato</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>singoli</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>sottoinsiemi</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>tentativi</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>oltre</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>several</source>
        <translation>diverse</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>incoerente: %1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>niente da fare: Ragiona non cambierebbe nulla; %1 celle su 81 risolte</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>nessuna soluzione: le cifre inserite e i candidati non permettono di completare la griglia</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>nessun passo sicuro rimasto: la griglia ha diverse soluzioni; %1 celle su 81 risolte</translation>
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
        <translation>ALS-XZ, doppiamente collegato: %1 e %2, cifre comuni ristrette %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ: %1 e %2, cifra comune ristretta %3, in comune anche %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing: %1 e %2 uniti da %3, cifre comuni ristrette %4 e %5, cifra comune %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Chain sulla cifra %1: %2 (%n collegamento)</numerusform>
            <numerusform>X-Chain sulla cifra %1: %2 (%n collegamenti)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Chain: %1 (%n collegamento)</numerusform>
            <numerusform>XY-Chain: %1 (%n collegamenti)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>catena a inferenza alternata raggruppata: %1 (%n collegamento)</numerusform>
            <numerusform>catena a inferenza alternata raggruppata: %1 (%n collegamenti)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>catena a inferenza alternata: %1 (%n collegamento)</numerusform>
            <numerusform>catena a inferenza alternata: %1 (%n collegamenti)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1: se %2 fosse falso, la catena lo renderebbe vero, quindi %2 è vero</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1, un ciclo continuo</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>colorazione semplice della cifra %1: %2 hanno lo stesso colore e si vedono, quindi quel colore è falso</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>colorazione semplice della cifra %1: %2 contro %3; una cella che vede entrambi i colori perde il %1</translation>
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
        <translation>righe %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1: %2 in %3 sta solo in %4</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>Sashimi %1</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>Finned %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1: %2 in %3 sta solo in %4, tranne che per le pinne %5</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>%1 non ha più candidati</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 non ha posto per %2</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>catena forzata: %1 porta a una contraddizione (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>inserisce %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>toglie %1</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>catena forzata di cella: ogni candidato di %1 %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>catena forzata di unità: ogni posto per %1 in %2 %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>rete forzata di profondità %1: %2 porta a una contraddizione</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>candidati bloccati (pointing): %1 in %2 sta solo in %3</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>candidati bloccati (claiming): %1 in %2 sta solo in %3</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>Skyscraper: %1 in %2 poggia su %3, con le cime %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>Two-String Kite: %1 in %2 e %3, uniti in %4</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>Empty Rectangle: %1 in %2 sta solo in %3 e %4, e %5 lo ha solo in %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1: toglie %2</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>coppia nascosta %1 contiene %2 in %3: toglie %4</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>tripla nascosta %1 contiene %2 in %3: toglie %4</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>quadrupla nascosta %1 contiene %2 in %3: toglie %4</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>Unique Rectangle tipo 3: %1 in %2, con %3 (insieme %4) in %5</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>Unique Rectangle tipo %1: %2 in %3</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>Hidden Unique Rectangle: %1 in %2</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1: ogni cella libera tranne %1 ha due candidati: %1 prende il %2</translation>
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
        <translation>%1: perno %2 con le pinze %3 e %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing: %1 e %2 contengono %3, uniti da %4 su %5 in %6</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>Remote Pair: %1 si alternano lungo %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>esperto</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>estremo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>&amp;Ragiona</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;pri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Dimensione reale</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>&amp;Evidenzia cifra</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>&amp;Togli evidenziazione</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasti</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>&amp;Informazioni su Gridwinkle</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>Informazioni su Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Tiene i candidati dei sudoku 9×9 e inserisce le cifre con la logica.&lt;/p&gt;&lt;p&gt;Distribuito secondo la GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Schema</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nuovo schema</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Valuta</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>Creazione di un nuovo schema; Esc annulla</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>Nuovo schema annullato</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>Con la colorazione attiva nelle Preferenze:
Ctrl+Alt+1 a 9: il colore successivo per quel candidato della cella attiva
Ctrl+Alt+0: il colore successivo per la cella attiva
Tasto destro o Ctrl+clic: il colore successivo per un candidato; con Maiusc, per la sua cella</translation>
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
        <translation>Frecce: sposta la cella attiva
Da 1 a 9 (riga principale o tastierino): clic sul candidato di quella cifra nella cella attiva
Ctrl+1 a 9: doppio clic su quel candidato, inserendo la cifra
Canc, Backspace: doppio clic sulla cifra inserita nella cella, togliendola
Alt+1 a 9: evidenzia quella cifra; lo stesso tasto di nuovo, Alt+0 o Esc toglie l&apos;evidenziazione
Ctrl+H: mostra il passo successivo; Ctrl+Maiusc+H: lo esegue
Esc mentre si crea un nuovo schema o si cerca un passo: interrompe, la griglia resta com’è
Ctrl++ o Ctrl+=, Ctrl+-, Ctrl+0: ingrandisci, riduci, dimensione reale</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Esperto</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>E&amp;stremo</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>&amp;Applica suggerimento</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>Ricerca del passo successivo; Esc annulla</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>Suggerimento annullato</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>Stampa &amp;puzzle...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>Leggi &amp;immagine...</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>Leggi immagine</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>l’immagine</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>Lettura dell’immagine; Esc annulla</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>Lettura dell’immagine annullata</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>Nessun rompicapo letto dall’immagine</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>Stampa non riuscita: impossibile avviare la stampante.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Stampa non riuscita.</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>Azzerare Gridwinkle?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>Uscire da Gridwinkle?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Stampa Gridwinkle</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>Stampare i candidati?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Esporta Gridwinkle</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>Esportare i candidati?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>Qualcosa è andato terribilmente storto</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>Negli appunti non c&apos;è alcun sudoku: non contengono testo.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>Negli appunti non c&apos;è alcun sudoku: il testo è vuoto.</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>L&apos;esportazione non è disponibile qui.</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>Non è configurata alcuna stampante predefinita, quindi non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>Negli appunti non c&apos;è alcun sudoku: %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>non c&apos;è nessuna stampante</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>la griglia conservata è danneggiata: %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>non è una griglia conservata</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>manca il suo orologio</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>mancano i suoi colori</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>è troppo lunga</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>%n cifra data letta</numerusform>
            <numerusform>%n cifre date lette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>%n cella corretta</numerusform>
            <numerusform>%n celle corrette</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>Questa versione di Gridwinkle non può leggere immagini.</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>%n cifra data letta.</numerusform>
            <numerusform>%n cifre date lette.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>%n cella segnata con ? potrebbe essere letta male: controllala.</numerusform>
            <numerusform>%n celle segnate con ? potrebbero essere lette male: controllale.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 non è un’immagine, oppure è danneggiato.</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 è troppo grande o troppo piccola da leggere: un’immagine può avere da 50 × 50 pixel fino a 100 megapixel.</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>In %1 non è stata trovata alcuna griglia abbastanza grande da leggere.</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>L’immagine contiene %n altra griglia: si legge la più grande.</numerusform>
            <numerusform>L’immagine contiene %n altre griglie: si legge la più grande.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>Leggi immagine</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>La griglia nell’immagine</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>Per correggere una cella, fai clic su di essa e digita una cifra, o Canc per svuotarla.</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>&amp;Usa questo rompicapo</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>Questo rompicapo non ha soluzione: forse una cifra è stata letta male.</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>Questo rompicapo ha una soluzione.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>Questo rompicapo ha più di una soluzione: forse manca una cifra data.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>Mostra i &amp;conflitti</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>&amp;Orologio</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>&amp;Riapri l&apos;ultima griglia all&apos;avvio</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>Colora ca&amp;ndidati e celle con il tasto destro o Ctrl+clic</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La lingua cambia al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>Con una pagina di s&amp;oluzioni alla fine</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>Stampa puzzle</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Quanti:</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>Per pa&amp;gina:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>Salva &amp;PDF...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>Creazione dei puzzle; Esc annulla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>Stampa dei puzzle annullata</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>Salva i puzzle come PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>Impossibile stampare i puzzle</translation>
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
        <translation>un sudoku in linea occupa una sola riga, e questa è una seconda</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 non è né una cifra da 1 a 9 né uno tra . 0 - * _</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>una 82ª cella; un sudoku in linea ne ha 81</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>la riga finisce dopo %1 celle; un sudoku in linea ne ha 81</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>una decima riga; una griglia ne ha 9</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 non è né una cifra da 1 a 9, né uno tra . 0 - * _, né un bordo</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>una decima cella; una riga della griglia ne ha 9</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>la riga finisce dopo %1 celle; una riga della griglia ne ha 9</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>la griglia finisce dopo %1 righe; ne servono 9</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>un 730° carattere; una stringa di candidati ne ha 729</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 non è né una cifra né «.»</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 occupa la posizione %2 di %3, che contiene %2 o un vuoto</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>il testo finisce dopo %1 caratteri; una stringa di candidati ne ha 729</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>una 82ª cella; una griglia di candidati ne ha 81</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>«0» va da solo, per una cella senza candidati</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 non è né una cifra né un bordo</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>cifra %1 due volte nel gruppo di %2</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>la griglia finisce dopo %1 celle; una griglia di candidati ne ha 81</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>non è un sudoku in nessun formato; nel formato «%1»: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>un sudoku supera i %1 KiB, più di quanto richieda qualsiasi formato</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>qui non c&apos;è nessun sudoku</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>Includi i miei &amp;colori</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>%n singolo nascosto</numerusform>
            <numerusform>%n singoli nascosti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>%n singolo nudo</numerusform>
            <numerusform>%n singoli nudi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>%n sottoinsieme</numerusform>
            <numerusform>%n sottoinsiemi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>Il rompicapo come è stato letto</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Estremo</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · seme %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n rompicapo</numerusform>
            <numerusform>%n rompicapi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>Stampati %1 su %2</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>Salvato %1: %2 su %3</translation>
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
        <translation>La griglia è stata copiata</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>È stata incollata una griglia</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Esportato %1</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>Candidato %1 tolto da %2</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>Candidato %1 rimesso in %2</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%1 inserito in %2</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%1 tolto da %2</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>L&apos;ultima modifica è stata annullata</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>La griglia è stata azzerata</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Aperto %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>Griglia stampata</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>Griglia stampata senza i candidati</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Nessuna evidenziazione</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>Cifra %1: inserita in celle: %2, candidati: %3</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>Ragiona ha inserito %1, tolto %2 e fatto %3; la griglia è incoerente.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>Ragiona ha inserito %1, tolto %2 e fatto %3; la griglia è risolta.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>Ragiona ha inserito %1, tolto %2 e fatto %3; Ragiona si è bloccato con %4 celle su 81 risolte.</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>Nessun livello: le cifre inserite non hanno soluzione</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>Nessun livello: le cifre inserite hanno più di una soluzione</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>Livello %1: %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>%n cifra</numerusform>
            <numerusform>%n cifre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>%n candidato</numerusform>
            <numerusform>%n candidati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>Suggerimento applicato: %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nuovo schema facile: punteggio %1, tecnica più difficile %2, %3 numeri dati</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nuovo schema medio: punteggio %1, tecnica più difficile %2, %3 numeri dati</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nuovo schema difficile: punteggio %1, tecnica più difficile %2, %3 numeri dati</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nuovo schema esperto: punteggio %1, tecnica più difficile %2, %3 numeri dati</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nuovo schema estremo: punteggio %1, tecnica più difficile %2, %3 numeri dati</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>difficoltà %1, punteggio %2, tecnica più difficile %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>Rompicapo letto dall’immagine: %1, %2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>singolo nascosto</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>singolo nudo</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>candidati bloccati (pointing)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>candidati bloccati (claiming)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>coppia nuda</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>coppia nascosta</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>tripla nuda</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>tripla nascosta</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>Two-String Kite</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>Empty Rectangle</translation>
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
        <translation>Unique Rectangle</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>Remote Pair</translation>
    </message>
    <message>
        <source>finned fish</source>
        <translation>Finned Fish</translation>
    </message>
    <message>
        <source>naked quadruple</source>
        <translation>quadrupla nuda</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>quadrupla nascosta</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>colorazione semplice</translation>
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
        <translation>catena a inferenza alternata</translation>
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
        <translation>catena forzata</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>rete forzata</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1: %2 non mostra nulla, nessuna cifra</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1: %2 mostra «%3», non una cifra</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 contiene %2 due volte, in %3 e %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1: %2 non ha più candidati</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2: singolo nascosto, l&apos;unico posto per %2 in %3</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2: singolo nudo, l&apos;ultimo candidato di %1</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2: il tentativo con %3 ha portato a una contraddizione</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>tentativo %1 = %2 (candidati %3): nessuna contraddizione</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>tentativo %1 = %2 (candidati %3): contraddizione, %4</translation>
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
        <translation>%1 (risolta)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>coppia nuda %1 contiene %2 in %3: toglie %4</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>tripla nuda %1 contiene %2 in %3: toglie %4</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>quadrupla nuda %1 contiene %2 in %3: toglie %4</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>quintupla nuda %1 contiene %2 in %3: toglie %4</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>riquadro %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>il controllo di coerenza è fallito</translation>
    </message>
</context>
</TS>
