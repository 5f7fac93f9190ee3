<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>keine Kandidaten</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>Kandidaten %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1, Konflikt</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>Denke nach:  Bitte warten …</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>Lösungen: %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>mit Kandidaten: %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>verloren %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>Konflikt %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>verdächtig %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>seltsam %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>in Ordnung</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>several</source>
        <translation>mehrere</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>Ein&amp;stellungen...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>Farben &amp;entfernen</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Gelöst in %1</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>Das Brett der letzten Sitzung war nicht lesbar (%1); es wurde als %2 beiseitegelegt</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>Das Brett der letzten Sitzung ist wieder da</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (auch kein Rätsel: %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>das ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>das ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>die Datei ist in einem anderen Programm geöffnet</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows erlaubt diesen Namen nicht (keines der Zeichen &lt; &gt; : &quot; / \ | ? * in einem Dateinamen)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>die Datei ist in einem anderen Programm geöffnet oder darf nicht ersetzt werden (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 ist kein Spielfeld: die Datei endet nach Zeile %2 von 810</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 ist kein Spielfeld: die ersten 810 Zeilen sind länger als 64 KiB</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>Export nach %1 nicht möglich: Das Spielfeld konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>Export nach %1 nicht möglich: Der Name muss auf .png, .svg oder .pdf enden</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>Export nach %1 nicht möglich: Der Name muss auf .png oder .pdf enden</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>kann %1 nicht schreiben: das Blatt ließ sich nicht zeichnen</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>Teilmengen</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>zu schwer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>several</source>
        <translation>mehrere</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>widersprüchlich: %1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>nichts zu tun: Denken würde nichts ändern; %1 von 81 Zellen sind gelöst</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>keine Lösung: die gesetzten Ziffern und die Kandidaten lassen keinen Weg, das Spielfeld zu vervollständigen</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>kein sicherer Schritt mehr: das Spielfeld hat mehrere Lösungen; %1 von 81 Zellen sind gelöst</translation>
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
        <translation>ALS-XZ, doppelt verknüpft: %1 und %2, eingeschränkt gemeinsame Ziffern %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ: %1 und %2, eingeschränkt gemeinsame Ziffer %3, außerdem gemeinsam: %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing: %1 und %2, verbunden durch %3, eingeschränkt gemeinsame Ziffern %4 und %5, gemeinsame Ziffer %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Kette für Ziffer %1: %2 (%n Verknüpfung)</numerusform>
            <numerusform>X-Kette für Ziffer %1: %2 (%n Verknüpfungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Kette: %1 (%n Verknüpfung)</numerusform>
            <numerusform>XY-Kette: %1 (%n Verknüpfungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>gruppierte alternierende Inferenzkette: %1 (%n Verknüpfung)</numerusform>
            <numerusform>gruppierte alternierende Inferenzkette: %1 (%n Verknüpfungen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>alternierende Inferenzkette: %1 (%n Verknüpfung)</numerusform>
            <numerusform>alternierende Inferenzkette: %1 (%n Verknüpfungen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1: wäre %2 falsch, würde die Kette es wahr machen, also ist %2 wahr</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1, eine durchgehende Schleife</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>einfache Färbung für Ziffer %1: %2 haben dieselbe Farbe und sehen einander, also ist diese Farbe falsch</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>einfache Färbung für Ziffer %1: %2 gegen %3; eine Zelle, die beide Farben sieht, verliert die %1</translation>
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
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1: %2 in %3 liegt nur in %4</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>Sashimi-%1</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>Finned %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1: %2 in %3 liegt nur in %4, abgesehen von den Flossen %5</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>%1 hat keinen Kandidaten mehr</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 hat keinen Platz für %2</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>Forcing-Chain: %1 führt zu einem Widerspruch (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>setzt %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>entfernt %1</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>Zellen-Forcing-Chain: jeder Kandidat von %1 %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>Einheiten-Forcing-Chain: jeder Platz für %1 in %2 %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>Forcing-Net der Tiefe %1: %2 führt zu einem Widerspruch</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>gesperrte Kandidaten (Pointing): %1 in %2 liegt nur in %3</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>gesperrte Kandidaten (Claiming): %1 in %2 liegt nur in %3</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>Skyscraper: %1 in %2 steht auf %3, mit den Spitzen %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>Two-String-Kite: %1 in %2 und %3, verbunden in %4</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>Empty Rectangle: %1 in %2 liegt nur in %3 und %4, und %5 hat sie nur in %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1: entfernt %2</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>verstecktes Paar %1 hält %2 in %3: entfernt %4</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>verstecktes Tripel %1 hält %2 in %3: entfernt %4</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>verstecktes Quadrupel %1 hält %2 in %3: entfernt %4</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>Unique Rectangle Typ 3: %1 in %2, dazu %3 (zusammen %4) in %5</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>Unique Rectangle Typ %1: %2 in %3</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>Hidden Unique Rectangle: %1 in %2</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1: jede offene Zelle außer %1 hat zwei Kandidaten: %1 erhält die %2</translation>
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
        <translation>%1: Angelpunkt %2 mit den Flügeln %3 und %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing: %1 und %2 haben %3, verbunden durch %4 auf %5 in %6</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>Remote Pair: %1 wechseln sich entlang %2 ab</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>&amp;Denken</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren …</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>Ziffer &amp;hervorheben</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>Hervorhebung &amp;aufheben</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>T&amp;asten</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>Ü&amp;ber Gridwinkle</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>Über Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Führt die Kandidaten von 9×9-Zahlenrätseln (Sudoku) und setzt Ziffern durch Logik.&lt;/p&gt;&lt;p&gt;Lizenziert unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Neues Rätsel</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Bewerten</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>Ein neues Rätsel entsteht; Esc bricht ab</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>Neues Rätsel abgebrochen</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>Mit eingeschaltetem Färben in den Einstellungen:
Strg+Alt+1 bis 9: die nächste Farbe für diesen Kandidaten der Fokuszelle
Strg+Alt+0: die nächste Farbe für die Fokuszelle
Rechte Maustaste oder Strg+Klick: die nächste Farbe für einen Kandidaten; mit Umschalt für seine Zelle</translation>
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
        <translation>Pfeiltasten: die Fokuszelle bewegen
1 bis 9 (Hauptreihe oder Ziffernblock): den Kandidaten dieser Ziffer in der Fokuszelle anklicken
Strg+1 bis 9: diesen Kandidaten doppelklicken und die Ziffer setzen
Entf, Rücktaste: die gesetzte Ziffer der Zelle doppelklicken und zurücknehmen
Alt+1 bis 9: diese Ziffer hervorheben; dieselbe Taste noch einmal, Alt+0 oder Esc hebt auf
Strg+H: den nächsten Schritt zeigen; Strg+Umschalt+H: ihn ausführen
Esc, während ein neues Rätsel entsteht oder ein Schritt gesucht wird: abbrechen, das Spielfeld bleibt, wie es ist
Strg++ oder Strg+=, Strg+-, Strg+0: vergrößern, verkleinern, Originalgröße</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>E&amp;xtrem</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>Tipp an&amp;wenden</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>Der nächste Schritt wird gesucht; Esc bricht ab</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>Tipp abgebrochen</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>Rätsel &amp;drucken …</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>Bild &amp;lesen …</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>Bild lesen</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>das Bild</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>Das Bild wird gelesen; Esc bricht ab</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>Lesen des Bildes abgebrochen</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>Aus dem Bild wurde kein Rätsel gelesen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>Drucken fehlgeschlagen: Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Drucken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>Gridwinkle zurücksetzen?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>Gridwinkle beenden?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Gridwinkle drucken</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>Kandidaten mitdrucken?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Gridwinkle exportieren</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>Kandidaten mitexportieren?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>Hier ist etwas gründlich schiefgegangen</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>In der Zwischenablage ist kein Rätsel: Sie enthält keinen Text.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>In der Zwischenablage ist kein Rätsel: Ihr Text ist leer.</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>Exportieren ist hier nicht möglich.</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>Es ist kein Standarddrucker eingerichtet, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>In der Zwischenablage ist kein Rätsel: %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>es gibt keinen Drucker</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>das aufbewahrte Brett ist beschädigt: %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>es ist kein aufbewahrtes Brett</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>seine Uhr fehlt</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>seine Farben fehlen</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>es ist zu lang</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>%n Vorgabe gelesen</numerusform>
            <numerusform>%n Vorgaben gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>%n Zelle korrigiert</numerusform>
            <numerusform>%n Zellen korrigiert</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>Diese Ausgabe von Gridwinkle kann keine Bilder lesen.</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>%n Vorgabe gelesen.</numerusform>
            <numerusform>%n Vorgaben gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>%n mit ? markierte Zelle ist vielleicht falsch gelesen: bitte prüfen.</numerusform>
            <numerusform>%n mit ? markierte Zellen sind vielleicht falsch gelesen: bitte prüfen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 ist kein Bild oder beschädigt.</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 ist zu groß oder zu klein zum Lesen: Ein Bild darf 50 × 50 Pixel bis 100 Megapixel haben.</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>In %1 wurde kein Rätselgitter gefunden, das groß genug zum Lesen ist.</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>Das Bild enthält %n weiteres Gitter: Das größte wird gelesen.</numerusform>
            <numerusform>Das Bild enthält %n weitere Gitter: Das größte wird gelesen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>Bild lesen</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>Das Gitter im Bild</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>Um eine Zelle zu korrigieren, klicken Sie sie an und tippen eine Ziffer, oder Entf, um sie zu leeren.</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>Dieses Rätsel &amp;verwenden</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>Dieses Rätsel hat keine Lösung: Vielleicht ist eine Ziffer falsch gelesen.</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>Dieses Rätsel hat genau eine Lösung.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung: Vielleicht fehlt eine Vorgabe.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>&amp;Konflikte zeigen</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>&amp;Uhr</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>Das letzte Brett beim Start wieder ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>Kandidaten und Zellen mit der rechten Maustaste oder Strg+Klick f&amp;ärben</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>Mit einer &amp;Lösungsseite am Ende</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Anzahl:</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>Pro &amp;Seite:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>PDF s&amp;peichern …</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>Rätsel werden erstellt; Escape bricht ab</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>Rätsel drucken abgebrochen</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>Rätsel als PDF speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>Die Rätsel konnten nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>a puzzle line is a single line, and this is a second one</source>
        <translation>ein Rätsel als Zeile ist eine einzige Zeile, und dies ist eine zweite</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 ist weder eine Ziffer 1-9 noch eines von . 0 - * _</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>eine 82. Zelle; ein Rätsel als Zeile hat 81</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>die Zeile endet nach %1 Zellen; ein Rätsel als Zeile hat 81</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>eine zehnte Reihe; ein Raster hat 9</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 ist weder eine Ziffer 1-9, eines von . 0 - * _ noch ein Rahmen</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>eine zehnte Zelle; eine Rasterreihe hat 9</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>die Reihe endet nach %1 Zellen; eine Rasterreihe hat 9</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>das Raster endet nach %1 Reihen; es braucht 9</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>ein 730. Zeichen; eine Kandidatenzeichenkette hat 729</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 ist weder eine Ziffer noch „.“</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 steht an Stelle %2 von %3, die nur %2 oder leer sein darf</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>der Text endet nach %1 Zeichen; eine Kandidatenzeichenkette hat 729</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>eine 82. Zelle; ein Kandidatenraster hat 81</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>„0“ steht allein, für eine Zelle ohne Kandidaten</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 ist weder eine Ziffer noch ein Rahmen</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>Ziffer %1 zweimal in der Gruppe von %2</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>das Raster endet nach %1 Zellen; ein Kandidatenraster hat 81</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>in keinem Format ein Rätsel; im Format „%1“: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>ein Rätsel ist länger als %1 KiB, mehr als jedes Format braucht</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>hier ist kein Rätsel</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>Meine &amp;Farben einbeziehen</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>%n versteckter Einer</numerusform>
            <numerusform>%n versteckte Einer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>%n nackter Einer</numerusform>
            <numerusform>%n nackte Einer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>%n Teilmenge</numerusform>
            <numerusform>%n Teilmengen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>Das Rätsel, wie es gelesen wurde</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · Startwert %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n Rätsel</numerusform>
            <numerusform>%n Rätsel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>%1 auf %2 gedruckt</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>%1 gespeichert: %2 auf %3</translation>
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
        <translation>Das Spielfeld ist kopiert</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>Ein Spielfeld ist eingefügt</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>Kandidat %1 aus %2 entfernt</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>Kandidat %1 in %2 wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%1 in %2 gesetzt</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%1 aus %2 zurückgenommen</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>Die letzte Änderung ist rückgängig gemacht</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>Das Spielfeld ist zurückgesetzt</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>Spielfeld gedruckt</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>Spielfeld ohne Kandidaten gedruckt</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Keine Hervorhebung</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>Ziffer %1: gesetzt in Zellen: %2, Kandidaten: %3</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>Denken hat %1 gesetzt, %2 entfernt und %3 gemacht; das Spielfeld ist widersprüchlich.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>Denken hat %1 gesetzt, %2 entfernt und %3 gemacht; das Spielfeld ist gelöst.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>Denken hat %1 gesetzt, %2 entfernt und %3 gemacht; Denken kommt nicht weiter, %4 von 81 Zellen gelöst.</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>Keine Stufe: Die gesetzten Ziffern haben keine Lösung</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>Keine Stufe: Die gesetzten Ziffern haben mehr als eine Lösung</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>Stufe %1: %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>%n Ziffer</numerusform>
            <numerusform>%n Ziffern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>%n Kandidat</numerusform>
            <numerusform>%n Kandidaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>Tipp angewendet: %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Neues leichtes Rätsel: Wertung %1, schwierigste Technik %2, %3 Vorgaben</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Neues mittleres Rätsel: Wertung %1, schwierigste Technik %2, %3 Vorgaben</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Neues schweres Rätsel: Wertung %1, schwierigste Technik %2, %3 Vorgaben</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Neues Expertenrätsel: Wertung %1, schwierigste Technik %2, %3 Vorgaben</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Neues extremes Rätsel: Wertung %1, schwierigste Technik %2, %3 Vorgaben</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>Niveau %1, Wertung %2, schwierigste Technik %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>Rätsel aus dem Bild gelesen: %1, %2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>versteckter Einer</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>nackter Einer</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>gesperrte Kandidaten (Pointing)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>gesperrte Kandidaten (Claiming)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>nacktes Paar</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>verstecktes Paar</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>nacktes Tripel</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>verstecktes Tripel</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>Two-String-Kite</translation>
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
        <translation>nacktes Quadrupel</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>verstecktes Quadrupel</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>einfache Färbung</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-Kette</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-Kette</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>alternierende Inferenzkette</translation>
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
        <translation>Forcing-Chain</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>Forcing-Net</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1: %2 zeigt nichts, keine Ziffer</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1: %2 zeigt „%3“, keine Ziffer</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 enthält %2 doppelt, in %3 und %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1: %2 hat keinen Kandidaten mehr</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2: versteckter Einer, der einzige Platz für %2 in %3</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2: nackter Einer, der letzte Kandidat von %1</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2: der Versuch mit %3 führte zu einem Widerspruch</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>Versuch %1 = %2 (Kandidaten %3): kein Widerspruch</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>Versuch %1 = %2 (Kandidaten %3): Widerspruch, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (gelöst)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>nacktes Paar %1 hält %2 in %3: entfernt %4</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>nacktes Tripel %1 hält %2 in %3: entfernt %4</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>nacktes Quadrupel %1 hält %2 in %3: entfernt %4</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>nacktes Quintupel %1 hält %2 in %3: entfernt %4</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>die Konsistenzprüfung ist fehlgeschlagen</translation>
    </message>
</context>
</TS>
