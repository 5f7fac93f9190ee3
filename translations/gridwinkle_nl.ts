<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>geen kandidaten</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>kandidaten %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>Bezig met denken:  even geduld...</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>oplossingen: %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>met kandidaten: %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>kwijt %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>botsing %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>verdacht %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>vreemd %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>in orde</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>one</source>
        <translation>één</translation>
    </message>
    <message>
        <source>several</source>
        <translation>meerdere</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>singles</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>deelverzamelingen</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>proberen</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>voorbij</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>several</source>
        <translation>meerdere</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>tegenstrijdig: %1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>niets te doen: Denken zou niets veranderen; %1 van 81 cellen opgelost</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>On&amp;gedaan maken</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>&amp;Denken</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporteren...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>Cijfer &amp;markeren</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>Markering &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>&amp;Controleren</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Toetsen</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>&amp;Over Gridwinkle</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>Over Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Houdt de kandidaten van 9×9-sudoku&apos;s bij en plaatst cijfers met logica.&lt;/p&gt;&lt;p&gt;Uitgegeven onder de GNU General Public License, versie 3 of later (GPL-3.0-or-later).&lt;/p&gt;</translation>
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
        <translation>Pijltoetsen: de actieve cel verplaatsen
1 tot 9 (hoofdrij of numeriek toetsenblok): de kandidaat van dat cijfer in de actieve cel aanklikken
Ctrl+1 tot 9: op die kandidaat dubbelklikken en het cijfer plaatsen
Delete, Backspace: op het geplaatste cijfer van de cel dubbelklikken en het terugnemen
Alt+1 tot 9: dat cijfer markeren; dezelfde toets nog eens, Alt+0 of Escape wist
Esc terwijl een nieuwe puzzel wordt gemaakt: stoppen, het bord blijft zoals het is
Ctrl++ of Ctrl+=, Ctrl+-, Ctrl+0: inzoomen, uitzoomen, ware grootte</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzzel</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nieuwe puzzel</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>M&amp;oeilijk</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Beoordelen</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>Nieuwe puzzel wordt gemaakt; Esc annuleert</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>Nieuwe puzzel geannuleerd</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>Afdrukken mislukt: de printer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Afdrukken mislukt.</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>Gridwinkle wissen?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>Gridwinkle afsluiten?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Gridwinkle afdrukken</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>Kandidaten mee afdrukken?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Gridwinkle exporteren</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>Kandidaten mee exporteren?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>Er is iets vreselijk misgegaan</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>Er staat geen puzzel op het klembord: het bevat geen tekst.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>Er staat geen puzzel op het klembord: de tekst is leeg.</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>Exporteren is hier niet beschikbaar.</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>Er is geen standaardprinter ingesteld, dus er is niets afgedrukt.</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>%n verborgen single</numerusform>
            <numerusform>%n verborgen singles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>%n naakte single</numerusform>
            <numerusform>%n naakte singles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>%n deelverzameling</numerusform>
            <numerusform>%n deelverzamelingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n proef</numerusform>
            <numerusform>%n proeven</numerusform>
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
        <translation>Het speelveld is gekopieerd</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>Een speelveld is geplakt</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 geëxporteerd</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>Kandidaat %1 uit %2 gehaald</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>Kandidaat %1 teruggezet in %2</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%1 geplaatst in %2</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%1 teruggenomen uit %2</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>De laatste wijziging is ongedaan gemaakt</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>Het speelveld is gewist</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geopend</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>Speelveld afgedrukt</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>Speelveld afgedrukt zonder kandidaten</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Geen markering</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>Cijfer %1: geplaatst in cellen: %2, kandidaten: %3</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>Denken plaatste %1, haalde %2 weg en deed %3; het speelveld is tegenstrijdig.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>Denken plaatste %1, haalde %2 weg en deed %3; het speelveld is opgelost.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>Denken plaatste %1, haalde %2 weg en deed %3; Denken zit vast met %4 van 81 cellen opgelost.</translation>
    </message>
    <message>
        <source>New easy puzzle: grade singles, %1 givens</source>
        <translation>Nieuwe makkelijke puzzel: niveau singles, %1 gegeven cijfers</translation>
    </message>
    <message>
        <source>New medium puzzle: grade subsets, %1 givens</source>
        <translation>Nieuwe gemiddelde puzzel: niveau deelverzamelingen, %1 gegeven cijfers</translation>
    </message>
    <message>
        <source>New hard puzzle: grade trials, %1 givens</source>
        <translation>Nieuwe moeilijke puzzel: niveau proberen, %1 gegeven cijfers</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>Geen niveau: de geplaatste cijfers hebben geen oplossing</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>Geen niveau: de geplaatste cijfers hebben meer dan één oplossing</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>Niveau %1: %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>%n cijfer</numerusform>
            <numerusform>%n cijfers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>%n kandidaat</numerusform>
            <numerusform>%n kandidaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n proef</numerusform>
            <numerusform>%n proeven</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1: %2 toont niets, geen cijfer</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1: %2 toont &apos;%3&apos;, geen cijfer</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 bevat %2 twee keer, in %3 en %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1: %2 heeft geen kandidaat meer</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2: verborgen single, de enige plek voor %2 in %3</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2: naakte single, de laatste kandidaat van %1</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2: de proef met %3 liep op een tegenspraak</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>proef %1 = %2 (kandidaten %3): geen tegenspraak</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>proef %1 = %2 (kandidaten %3): tegenspraak, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (opgelost)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 uit %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>naakt paar %1 bevat %2 in %3: haalt %4 weg</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>naakt drietal %1 bevat %2 in %3: haalt %4 weg</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>naakt viertal %1 bevat %2 in %3: haalt %4 weg</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>naakt vijftal %1 bevat %2 in %3: haalt %4 weg</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>de controle op tegenstrijdigheid mislukte</translation>
    </message>
</context>
</TS>
