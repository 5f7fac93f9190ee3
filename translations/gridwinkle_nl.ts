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
    <message>
        <source>%1, conflict</source>
        <translation>%1, conflict</translation>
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
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>&amp;Voorkeuren...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>Kl&amp;euren wissen</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Opgelost in %1</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>Het bord van de vorige keer kon niet gelezen worden (%1); het is apart gezet als %2</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>Het bord van de vorige keer is terug</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (ook geen puzzel: %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>het is geopend in een ander programma</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows staat deze naam niet toe (geen van &lt; &gt; : &quot; / \ | ? * in een bestandsnaam)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>het is alleen-lezen</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>het is geopend in een ander programma of mag niet worden vervangen (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 is geen speelveld: het bestand eindigt na regel %2 van 810</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 is geen speelveld: de eerste 810 regels zijn groter dan 64 KiB</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>kan niet exporteren naar %1: het speelveld kon niet worden getekend</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>kan niet exporteren naar %1: de naam moet eindigen op .png, .svg of .pdf</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>kan niet exporteren naar %1: de naam moet eindigen op .png of .pdf</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>kan %1 niet schrijven: het blad kon niet worden getekend</translation>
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
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>geen oplossing: de geplaatste cijfers en de kandidaten laten geen manier over om het speelveld af te maken</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>geen betrouwbare stap meer: het speelveld heeft meerdere oplossingen; %1 van 81 cellen opgelost</translation>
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
        <translation>ALS-XZ, dubbel verbonden: %1 en %2, beperkt gemeenschappelijke cijfers %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ: %1 en %2, beperkt gemeenschappelijk cijfer %3, verder gemeenschappelijk: %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing: %1 en %2 verbonden via %3, beperkt gemeenschappelijke cijfers %4 en %5, gemeenschappelijk cijfer %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Chain op cijfer %1: %2 (%n schakel)</numerusform>
            <numerusform>X-Chain op cijfer %1: %2 (%n schakels)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Chain: %1 (%n schakel)</numerusform>
            <numerusform>XY-Chain: %1 (%n schakels)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>gegroepeerde alternerende inferentieketen: %1 (%n schakel)</numerusform>
            <numerusform>gegroepeerde alternerende inferentieketen: %1 (%n schakels)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>alternerende inferentieketen: %1 (%n schakel)</numerusform>
            <numerusform>alternerende inferentieketen: %1 (%n schakels)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1: als %2 onwaar was, zou de keten het waar maken, dus %2 is waar</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1, een doorlopende lus</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>eenvoudige kleuring van cijfer %1: %2 hebben dezelfde kleur en zien elkaar, dus die kleur is onwaar</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>eenvoudige kleuring van cijfer %1: %2 tegenover %3; een cel die beide kleuren ziet, verliest de %1</translation>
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
        <translation>rijen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>kolommen %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1: %2 in %3 staat alleen in %4</translation>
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
        <translation>%1: %2 in %3 staat alleen in %4, op de vinnen %5 na</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>%1 heeft geen kandidaat meer</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 heeft geen plek voor %2</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>forcing chain: %1 leidt tot een tegenspraak (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>plaatst %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>haalt %1 weg</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>cel-forcing chain: elke kandidaat van %1 %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>eenheid-forcing chain: elke plek voor %1 in %2 %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>forcing net van diepte %1: %2 leidt tot een tegenspraak</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>vergrendelde kandidaten (pointing): %1 in %2 staat alleen in %3</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>vergrendelde kandidaten (claiming): %1 in %2 staat alleen in %3</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>Skyscraper: %1 in %2 staat op %3, met de toppen %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>Two-String Kite: %1 in %2 en %3, verbonden in %4</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>Empty Rectangle: %1 in %2 staat alleen in %3 en %4, en %5 heeft het alleen in %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1: haalt %2 weg</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>verborgen paar %1 bevat %2 in %3: haalt %4 weg</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>verborgen drietal %1 bevat %2 in %3: haalt %4 weg</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>verborgen viertal %1 bevat %2 in %3: haalt %4 weg</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>Unique Rectangle type 3: %1 in %2, met %3 (samen %4) in %5</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>Unique Rectangle type %1: %2 in %3</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>Hidden Unique Rectangle: %1 in %2</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1: elke open cel behalve %1 heeft twee kandidaten: %1 krijgt de %2</translation>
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
        <translation>%1: spil %2 met de vleugels %3 en %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing: %1 en %2 bevatten %3, verbonden door %4 op %5 in %6</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>Remote Pair: %1 wisselen elkaar af langs %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>easy</source>
        <translation>makkelijk</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>moeilijk</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extreem</translation>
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
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>Met kleuren aan in Voorkeuren:
Ctrl+Alt+1 tot 9: de volgende kleur voor die kandidaat van de actieve cel
Ctrl+Alt+0: de volgende kleur voor de actieve cel
Rechtermuisknop of Ctrl+klik: de volgende kleur voor een kandidaat; met Shift voor zijn cel</translation>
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
        <translation>Pijltoetsen: de actieve cel verplaatsen
1 tot 9 (hoofdrij of numeriek toetsenblok): de kandidaat van dat cijfer in de actieve cel aanklikken
Ctrl+1 tot 9: op die kandidaat dubbelklikken en het cijfer plaatsen
Delete, Backspace: op het geplaatste cijfer van de cel dubbelklikken en het terugnemen
Alt+1 tot 9: dat cijfer markeren; dezelfde toets nog eens, Alt+0 of Escape wist
Ctrl+H: de volgende stap tonen; Ctrl+Shift+H: die uitvoeren
Esc terwijl een nieuwe puzzel wordt gemaakt of een stap wordt gezocht: stoppen, het bord blijft zoals het is
Ctrl++ of Ctrl+=, Ctrl+-, Ctrl+0: inzoomen, uitzoomen, ware grootte</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>E&amp;xtreem</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>Hint toe&amp;passen</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>Volgende stap wordt gezocht; Esc annuleert</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>Hint geannuleerd</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>&amp;Puzzels afdrukken...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>&amp;Afbeelding lezen...</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>Afbeelding lezen</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>de afbeelding</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>De afbeelding wordt gelezen; Escape annuleert</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>Lezen van de afbeelding geannuleerd</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>Geen puzzel uit de afbeelding gelezen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Afbeeldingen (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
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
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>Er staat geen puzzel op het klembord: %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>er is geen printer</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>het bewaarde bord is beschadigd: %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>het is geen bewaard bord</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>de klok ontbreekt</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>de kleuren ontbreken</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>het is te lang</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>%n gegeven gelezen</numerusform>
            <numerusform>%n gegevens gelezen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>%n vak verbeterd</numerusform>
            <numerusform>%n vakken verbeterd</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>Deze versie van Gridwinkle kan geen afbeeldingen lezen.</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>%n gegeven gelezen.</numerusform>
            <numerusform>%n gegevens gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>%n vak met ? is misschien verkeerd gelezen: controleer het.</numerusform>
            <numerusform>%n vakken met ? zijn misschien verkeerd gelezen: controleer ze.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 is geen afbeelding, of het is beschadigd.</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 is te groot of te klein om te lezen: een afbeelding mag van 50 × 50 pixels tot 100 megapixels hebben.</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>In %1 is geen puzzelrooster gevonden dat groot genoeg is om te lezen.</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>De afbeelding bevat nog %n rooster: het grootste wordt gelezen.</numerusform>
            <numerusform>De afbeelding bevat nog %n roosters: het grootste wordt gelezen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>Afbeelding lezen</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>Het rooster in de afbeelding</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>Klik op een vak en typ een cijfer om het te verbeteren, of Delete om het leeg te maken.</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>Deze puzzel &amp;gebruiken</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>Deze puzzel heeft geen oplossing: misschien is een cijfer verkeerd gelezen.</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>Deze puzzel heeft één oplossing.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>Deze puzzel heeft meer dan één oplossing: misschien ontbreekt een gegeven.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>&amp;Conflicten tonen</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>&amp;Klok</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>Het laatste bord bij het starten &amp;heropenen</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>Ka&amp;ndidaten en cellen kleuren met de rechtermuisknop of Ctrl+klik</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Taal van het systeem</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>De taal verandert bij de volgende start.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>Met een pagina met ant&amp;woorden aan het eind</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>Puzzels afdrukken</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Hoeveel:</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>Per &amp;pagina:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>PDF op&amp;slaan...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>Puzzels worden gemaakt; Escape annuleert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>Puzzels afdrukken geannuleerd</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>Puzzels opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>De puzzels konden niet worden afgedrukt</translation>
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
        <translation>een puzzelregel is één enkele regel, en dit is een tweede</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 is geen cijfer 1-9 en ook geen van . 0 - * _</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>een 82e cel; een puzzelregel heeft er 81</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>de regel eindigt na %1 cellen; een puzzelregel heeft er 81</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>een tiende rij; een rooster heeft er 9</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 is geen cijfer 1-9, geen van . 0 - * _ en ook geen rand</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>een tiende cel; een rij van het rooster heeft er 9</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>de rij eindigt na %1 cellen; een rij van het rooster heeft er 9</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>het rooster eindigt na %1 rijen; er zijn er 9 nodig</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>een 730e teken; een kandidatenreeks heeft er 729</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 is geen cijfer en ook geen &apos;.&apos;</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 staat op plaats %2 van %3, waar %2 of een lege plek hoort</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>de tekst eindigt na %1 tekens; een kandidatenreeks heeft er 729</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>een 82e cel; een kandidatenrooster heeft er 81</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>&apos;0&apos; staat alleen, voor een cel zonder kandidaten</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 is geen cijfer en ook geen rand</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>cijfer %1 twee keer in de groep van %2</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>het rooster eindigt na %1 cellen; een kandidatenrooster heeft er 81</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>in geen enkel formaat een puzzel; als &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>een puzzel is groter dan %1 KiB, meer dan enig formaat nodig heeft</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>hier staat geen puzzel</translation>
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
    <message>
        <source>Include my &amp;colours</source>
        <translation>Mijn &amp;kleuren meenemen</translation>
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
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>De puzzel zoals gelezen</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extreem</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · zaadwaarde %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n puzzel</numerusform>
            <numerusform>%n puzzels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagina’s</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>%1 afgedrukt op %2</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>%1 opgeslagen: %2 op %3</translation>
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
    <message>
        <source>Hint applied: %1</source>
        <translation>Hint toegepast: %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nieuwe makkelijke puzzel: score %1, moeilijkste techniek %2, %3 gegeven cijfers</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nieuwe gemiddelde puzzel: score %1, moeilijkste techniek %2, %3 gegeven cijfers</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nieuwe moeilijke puzzel: score %1, moeilijkste techniek %2, %3 gegeven cijfers</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nieuwe expertpuzzel: score %1, moeilijkste techniek %2, %3 gegeven cijfers</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nieuwe extreme puzzel: score %1, moeilijkste techniek %2, %3 gegeven cijfers</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>moeilijkheid %1, score %2, moeilijkste techniek %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>Puzzel uit de afbeelding gelezen: %1, %2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>verborgen single</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>naakte single</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>vergrendelde kandidaten (pointing)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>vergrendelde kandidaten (claiming)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>naakt paar</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>verborgen paar</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>naakt drietal</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>verborgen drietal</translation>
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
        <translation>naakt viertal</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>verborgen viertal</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>eenvoudige kleuring</translation>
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
        <translation>alternerende inferentieketen</translation>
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
        <translation>forcing chain</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>forcing net</translation>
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
