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
        <source>Arrow keys: move the focus cell
1 to 9 (main row or keypad): click that digit&apos;s mark in the focus cell
Ctrl+1 to 9: double-click that mark, placing the digit
Delete, Backspace: double-click the cell&apos;s placed digit, taking it back
Alt+1 to 9: highlight that digit; the same key again, Alt+0 or Escape clears
Escape while a new puzzle is being made: stop, leaving the board as it is
Ctrl++ or Ctrl+=, Ctrl+-, Ctrl+0: zoom in, zoom out, actual size</source>
        <extracomment>The keys table: key names as the keyboard shows them; each line is one key or group.</extracomment>
        <translation>Frecce: sposta la cella attiva
Da 1 a 9 (riga principale o tastierino): clic sul candidato di quella cifra nella cella attiva
Ctrl+1 a 9: doppio clic su quel candidato, inserendo la cifra
Canc, Backspace: doppio clic sulla cifra inserita nella cella, togliendola
Alt+1 a 9: evidenzia quella cifra; lo stesso tasto di nuovo, Alt+0 o Esc toglie l&apos;evidenziazione
Esc mentre si crea un nuovo schema: interrompe, la griglia resta com’è
Ctrl++ o Ctrl+=, Ctrl+-, Ctrl+0: ingrandisci, riduci, dimensione reale</translation>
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
        <source>New easy puzzle: grade singles, %1 givens</source>
        <translation>Nuovo schema facile: livello singoli, %1 numeri dati</translation>
    </message>
    <message>
        <source>New medium puzzle: grade subsets, %1 givens</source>
        <translation>Nuovo schema medio: livello sottoinsiemi, %1 numeri dati</translation>
    </message>
    <message>
        <source>New hard puzzle: grade trials, %1 givens</source>
        <translation>Nuovo schema difficile: livello tentativi, %1 numeri dati</translation>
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
