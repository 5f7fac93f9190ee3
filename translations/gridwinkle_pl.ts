<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>brak kandydatów</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>kandydaci %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1, konflikt</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>Myślę:  proszę czekać...</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>rozwiązania: %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>z kandydatami: %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>utracony %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>konflikt %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>podejrzany %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>dziwne %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>w porządku</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>one</source>
        <translation>jedno</translation>
    </message>
    <message>
        <source>several</source>
        <translation>kilka</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>P&amp;referencje...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>Usuń k&amp;olory</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Rozwiązano w %1</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>Nie udało się odczytać planszy z ostatniej sesji (%1); odłożono ją jako %2</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>Plansza z ostatniej sesji wróciła</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (nie jest też łamigłówką: %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>jest otwarty w innym programie</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows nie dopuszcza tej nazwy (żadnego ze znaków &lt; &gt; : &quot; / \ | ? * w nazwie pliku)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>jest otwarty w innym programie albo nie może zostać zastąpiony (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 nie jest planszą: plik kończy się po wierszu %2 z 810</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 nie jest planszą: pierwsze 810 wierszy przekracza 64 KiB</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>nie można wyeksportować do %1: nie udało się narysować planszy</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>nie można wyeksportować do %1: nazwa musi kończyć się na .png, .svg lub .pdf</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>nie można wyeksportować do %1: nazwa musi kończyć się na .png lub .pdf</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>nie można zapisać %1: nie udało się narysować arkusza</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>pojedyncze</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>podzbiory</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>próby</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>poza zasięgiem</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>several</source>
        <translation>kilka</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>sprzeczność: %1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>nic do zrobienia: Myśl niczego nie zmieni; rozwiązane komórki: %1 z 81</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>brak rozwiązania: wpisane cyfry i kandydaci nie pozwalają dokończyć planszy</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>brak pewnego kroku: plansza ma wiele rozwiązań; rozwiązane komórki: %1 z 81</translation>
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
        <translation>ALS-XZ, podwójnie połączone: %1 i %2, ograniczone cyfry wspólne %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ: %1 i %2, ograniczona cyfra wspólna %3, inne wspólne: %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing: %1 i %2 połączone przez %3, ograniczone cyfry wspólne %4 i %5, cyfra wspólna %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Chain dla cyfry %1: %2 (%n ogniwo)</numerusform>
            <numerusform>X-Chain dla cyfry %1: %2 (%n ogniwa)</numerusform>
            <numerusform>X-Chain dla cyfry %1: %2 (%n ogniw)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Chain: %1 (%n ogniwo)</numerusform>
            <numerusform>XY-Chain: %1 (%n ogniwa)</numerusform>
            <numerusform>XY-Chain: %1 (%n ogniw)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>grupowy łańcuch naprzemiennych wnioskowań: %1 (%n ogniwo)</numerusform>
            <numerusform>grupowy łańcuch naprzemiennych wnioskowań: %1 (%n ogniwa)</numerusform>
            <numerusform>grupowy łańcuch naprzemiennych wnioskowań: %1 (%n ogniw)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>łańcuch naprzemiennych wnioskowań: %1 (%n ogniwo)</numerusform>
            <numerusform>łańcuch naprzemiennych wnioskowań: %1 (%n ogniwa)</numerusform>
            <numerusform>łańcuch naprzemiennych wnioskowań: %1 (%n ogniw)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1: gdyby %2 było fałszywe, łańcuch uczyniłby je prawdziwym, więc %2 jest prawdziwe</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1, pętla ciągła</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>proste kolorowanie cyfry %1: %2 mają ten sam kolor i widzą się nawzajem, więc ten kolor jest fałszywy</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>proste kolorowanie cyfry %1: %2 przeciw %3; komórka widząca oba kolory traci %1</translation>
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
        <translation>wierszach %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>kolumnach %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1: %2 w %3 leży tylko w %4</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>%1 sashimi</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>%1 z płetwą</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1: %2 w %3 leży tylko w %4, nie licząc płetw %5</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>%1 nie ma już kandydatów</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 nie ma miejsca na %2</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>łańcuch wymuszeń: %1 prowadzi do sprzeczności (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>wpisuje %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>usuwa %1</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>łańcuch wymuszeń komórki: każdy kandydat %1 %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>łańcuch wymuszeń jednostki: każde miejsce na %1 (%2) %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>sieć wymuszeń głębokości %1: %2 prowadzi do sprzeczności</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>zablokowani kandydaci (pointing): %1 (%2) leży tylko w: %3</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>zablokowani kandydaci (claiming): %1 (%2) leży tylko w: %3</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>drapacz chmur: %1 (%2), podstawa: %3, wierzchołki: %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>latawiec: %1 (%2 i %3), połączone w: %4</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>pusty prostokąt: %1 (%2) leży tylko w: %3 i %4, a %5 ma ją tylko w %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1: usuwa %2</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>ukryta para %1 (%3) zawiera %2: usuwa %4</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>ukryta trójka %1 (%3) zawiera %2: usuwa %4</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>ukryta czwórka %1 (%3) zawiera %2: usuwa %4</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>unikalny prostokąt typu 3: %1 w %2, do tego %3 z cyframi %4 (%5)</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>unikalny prostokąt typu %1: %2 w %3</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>ukryty unikalny prostokąt: %1 w %2</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1: każda wolna komórka poza %1 ma dwóch kandydatów: %1 dostaje %2</translation>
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
        <translation>%1: oś %2 ze szczypcami %3 i %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing: %1 i %2 zawierają %3, połączone przez %4 w %5 (%6)</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>zdalna para: %1 przeplatają się wzdłuż %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>easy</source>
        <translation>łatwa</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>trudna</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>ekspercka</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>ekstremalna</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>&amp;Myśl</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rozmiar rzeczywisty</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>Wyróżnij &amp;cyfrę</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>&amp;Usuń wyróżnienie</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Klawisze</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>&amp;O programie Gridwinkle</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>O programie Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Prowadzi kandydatów w sudoku 9×9 i wpisuje cyfry na podstawie logiki.&lt;/p&gt;&lt;p&gt;Na licencji GNU General Public License w wersji 3 lub nowszej (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Powiększenie %1%</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>Ła&amp;migłówka</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nowa łamigłówka</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwa</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Śr&amp;ednia</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudna</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Oceń</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>Tworzenie nowej łamigłówki; Esc przerywa</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>Tworzenie łamigłówki przerwane</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>Z kolorowaniem włączonym w Preferencjach:
Ctrl+Alt+1 do 9: następny kolor tego kandydata w aktywnej komórce
Ctrl+Alt+0: następny kolor aktywnej komórki
Prawy przycisk lub Ctrl+kliknięcie: następny kolor kandydata; z Shift – jego komórki</translation>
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
        <translation>Strzałki: przesuwają aktywną komórkę
1 do 9 (rząd główny lub klawiatura numeryczna): kliknięcie kandydata tej cyfry w aktywnej komórce
Ctrl+1 do 9: dwukrotne kliknięcie tego kandydata, wpisanie cyfry
Delete, Backspace: dwukrotne kliknięcie wpisanej cyfry komórki, cofnięcie jej
Alt+1 do 9: wyróżnienie tej cyfry; ten sam klawisz ponownie, Alt+0 lub Esc usuwa wyróżnienie
Ctrl+H: pokazanie następnego kroku; Ctrl+Shift+H: wykonanie go
Esc podczas tworzenia nowej łamigłówki lub szukania kroku: przerwij, plansza zostaje bez zmian
Ctrl++ lub Ctrl+=, Ctrl+-, Ctrl+0: powiększ, pomniejsz, rozmiar rzeczywisty</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;kspercka</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>Ekst&amp;remalna</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>&amp;Zastosuj podpowiedź</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>Szukanie następnego kroku; Esc przerywa</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>Podpowiedź przerwana</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>Drukuj ła&amp;migłówki...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>Odczytaj o&amp;braz...</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>Odczytaj obraz</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>Odczytywanie obrazu; Escape przerywa</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>Odczytywanie obrazu przerwane</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>Z obrazu nie odczytano łamigłówki</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Obrazy (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>Drukowanie nie powiodło się: nie można uruchomić drukarki.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Drukowanie nie powiodło się.</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>Wyczyścić Gridwinkle?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>Zakończyć Gridwinkle?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Drukuj Gridwinkle</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>Drukować kandydatów?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Eksportuj Gridwinkle</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>Eksportować kandydatów?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>Coś poszło strasznie nie tak</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>W schowku nie ma łamigłówki: nie zawiera on tekstu.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>W schowku nie ma łamigłówki: jego tekst jest pusty.</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>Eksport nie jest tu dostępny.</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>Nie skonfigurowano drukarki domyślnej, więc nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>W schowku nie ma łamigłówki: %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>brak drukarki</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>zachowana plansza jest uszkodzona: %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>to nie jest zachowana plansza</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>brakuje jej zegara</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>brakuje jej kolorów</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>jest za długa</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>odczytano %n cyfrę</numerusform>
            <numerusform>odczytano %n cyfry</numerusform>
            <numerusform>odczytano %n cyfr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>poprawiono %n komórkę</numerusform>
            <numerusform>poprawiono %n komórki</numerusform>
            <numerusform>poprawiono %n komórek</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>Ta wersja Gridwinkle nie potrafi odczytywać obrazów.</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>Odczytano %n cyfrę.</numerusform>
            <numerusform>Odczytano %n cyfry.</numerusform>
            <numerusform>Odczytano %n cyfr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>%n komórka oznaczona ? mogła zostać źle odczytana: sprawdź ją.</numerusform>
            <numerusform>%n komórki oznaczone ? mogły zostać źle odczytane: sprawdź je.</numerusform>
            <numerusform>%n komórek oznaczonych ? mogło zostać źle odczytanych: sprawdź je.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 nie jest obrazem albo jest uszkodzony.</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 jest za duży lub za mały do odczytu: obraz może mieć od 50 × 50 pikseli do 100 megapikseli.</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>W %1 nie znaleziono siatki łamigłówki wystarczająco dużej do odczytu.</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>Obraz zawiera jeszcze %n siatkę: odczytywana jest największa.</numerusform>
            <numerusform>Obraz zawiera jeszcze %n siatki: odczytywana jest największa.</numerusform>
            <numerusform>Obraz zawiera jeszcze %n siatek: odczytywana jest największa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>Odczytaj obraz</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>Siatka na obrazie</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>Aby poprawić komórkę, kliknij ją i wpisz cyfrę albo naciśnij Delete, aby ją wyczyścić.</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>&amp;Użyj tej łamigłówki</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>Ta łamigłówka nie ma rozwiązania: być może cyfra została źle odczytana.</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>Ta łamigłówka ma jedno rozwiązanie.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>Ta łamigłówka ma więcej niż jedno rozwiązanie: być może brakuje cyfry.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>Pokazuj &amp;konflikty</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>&amp;Zegar</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>&amp;Otwieraj ostatnią planszę przy starcie</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>Koloruj ka&amp;ndydatów i komórki prawym przyciskiem lub Ctrl+kliknięciem</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Język zmieni się przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>Ze stroną &amp;rozwiązań na końcu</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>Drukuj łamigłówki</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Ile:</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>Na &amp;stronę:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Zapisz PDF...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>Tworzenie łamigłówek; Escape anuluje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>Drukowanie łamigłówek anulowane</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>Zapisz łamigłówki jako PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>Nie udało się wydrukować łamigłówek</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>byte %1</source>
        <translation>bajt %1</translation>
    </message>
    <message>
        <source>a puzzle line is a single line, and this is a second one</source>
        <translation>łamigłówka w postaci linii zajmuje jedną linię, a to jest druga</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 nie jest ani cyfrą 1-9, ani jednym ze znaków . 0 - * _</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>82. komórka; łamigłówka w postaci linii ma ich 81</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>linia kończy się po komórkach: %1; łamigłówka w postaci linii ma ich 81</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>dziesiąty wiersz; siatka ma ich 9</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 nie jest ani cyfrą 1-9, ani jednym ze znaków . 0 - * _, ani ramką</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>dziesiąta komórka; wiersz siatki ma ich 9</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>wiersz kończy się po komórkach: %1; wiersz siatki ma ich 9</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>siatka kończy się po wierszach: %1; potrzeba 9</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>730. znak; ciąg kandydatów ma ich 729</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 nie jest ani cyfrą, ani „.”</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 stoi na pozycji %2 komórki %3, gdzie może być tylko %2 albo puste miejsce</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>tekst kończy się po znakach: %1; ciąg kandydatów ma ich 729</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>82. komórka; siatka kandydatów ma ich 81</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>„0” występuje samodzielnie, oznacza komórkę bez kandydatów</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 nie jest ani cyfrą, ani ramką</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>cyfra %1 dwukrotnie w grupie komórki %2</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>siatka kończy się po komórkach: %1; siatka kandydatów ma ich 81</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>to nie łamigłówka w żadnym formacie; w formacie „%1”: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>łamigłówka przekracza %1 KiB, więcej niż zajmuje jakikolwiek format</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>nie ma tu łamigłówki</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Rysunek SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>Dołącz moje &amp;kolory</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>%n ukryta pojedyncza</numerusform>
            <numerusform>%n ukryte pojedyncze</numerusform>
            <numerusform>%n ukrytych pojedynczych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>%n naga pojedyncza</numerusform>
            <numerusform>%n nagie pojedyncze</numerusform>
            <numerusform>%n nagich pojedynczych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>%n podzbiór</numerusform>
            <numerusform>%n podzbiory</numerusform>
            <numerusform>%n podzbiorów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>Łamigłówka w odczytanej postaci</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Ekstremalny</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · ziarno %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n łamigłówkę</numerusform>
            <numerusform>%n łamigłówki</numerusform>
            <numerusform>%n łamigłówek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n stronie</numerusform>
            <numerusform>%n stronach</numerusform>
            <numerusform>%n stronach</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>Wydrukowano %1 na %2</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>Zapisano %1: %2 na %3</translation>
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
        <translation>Skopiowano planszę</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>Wklejono planszę</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Wyeksportowano %1</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>Kandydat %1 usunięty z %2</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>Kandydat %1 przywrócony w %2</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%1 wpisane w %2</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%1 cofnięte z %2</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>Cofnięto ostatnią zmianę</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>Plansza została wyczyszczona</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Otwarto %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>Wydrukowano planszę</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>Wydrukowano planszę bez kandydatów</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Brak wyróżnienia</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>Cyfra %1: wpisana w komórkach: %2, kandydaci: %3</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>Myśl: wpisano %1, usunięto %2, wykonano %3; plansza jest sprzeczna.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>Myśl: wpisano %1, usunięto %2, wykonano %3; plansza jest rozwiązana.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>Myśl: wpisano %1, usunięto %2, wykonano %3; utknięto, rozwiązane komórki: %4 z 81.</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>Brak poziomu: wpisane cyfry nie mają rozwiązania</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>Brak poziomu: wpisane cyfry mają więcej niż jedno rozwiązanie</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>Poziom %1: %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>%n cyfrę</numerusform>
            <numerusform>%n cyfry</numerusform>
            <numerusform>%n cyfr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>%n kandydata</numerusform>
            <numerusform>%n kandydatów</numerusform>
            <numerusform>%n kandydatów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n próbę</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>Zastosowano podpowiedź: %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nowa łatwa łamigłówka: wynik %1, najtrudniejsza technika: %2, cyfr danych: %3</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nowa średnia łamigłówka: wynik %1, najtrudniejsza technika: %2, cyfr danych: %3</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nowa trudna łamigłówka: wynik %1, najtrudniejsza technika: %2, cyfr danych: %3</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nowa ekspercka łamigłówka: wynik %1, najtrudniejsza technika: %2, cyfr danych: %3</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nowa ekstremalna łamigłówka: wynik %1, najtrudniejsza technika: %2, cyfr danych: %3</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>trudność: %1, wynik %2, najtrudniejsza technika: %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>Odczytano łamigłówkę z obrazu: %1, %2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>ukryta pojedyncza</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>naga pojedyncza</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>zablokowani kandydaci (pointing)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>zablokowani kandydaci (claiming)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>naga para</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>ukryta para</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>naga trójka</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>ukryta trójka</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>drapacz chmur</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>latawiec</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>pusty prostokąt</translation>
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
        <translation>unikalny prostokąt</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>zdalna para</translation>
    </message>
    <message>
        <source>finned fish</source>
        <translation>ryba z płetwą</translation>
    </message>
    <message>
        <source>naked quadruple</source>
        <translation>naga czwórka</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>ukryta czwórka</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>proste kolorowanie</translation>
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
        <translation>łańcuch naprzemiennych wnioskowań</translation>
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
        <translation>łańcuch wymuszeń</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>sieć wymuszeń</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1: %2 nie pokazuje nic, żadnej cyfry</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1: %2 pokazuje „%3”, a nie cyfrę</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 zawiera %2 dwukrotnie, w %3 i %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1: %2 nie ma już kandydatów</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2: ukryta pojedyncza, jedyne miejsce na %2 (%3)</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2: naga pojedyncza, ostatni kandydat %1</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2: próba z %3 doprowadziła do sprzeczności</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>próba %1 = %2 (kandydaci %3): brak sprzeczności</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>próba %1 = %2 (kandydaci %3): sprzeczność, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (rozwiązana)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>naga para %1 (%3) zawiera %2: usuwa %4</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>naga trójka %1 (%3) zawiera %2: usuwa %4</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>naga czwórka %1 (%3) zawiera %2: usuwa %4</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>naga piątka %1 (%3) zawiera %2: usuwa %4</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>sprawdzenie spójności nie powiodło się</translation>
    </message>
</context>
</TS>
