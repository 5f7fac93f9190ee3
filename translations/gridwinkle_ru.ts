<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>нет кандидатов</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>кандидаты %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1, конфликт</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>Поле</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>Думаю:  подождите...</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>решения: %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>с кандидатами: %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>потерян %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>конфликт %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>подозрительно %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>странно %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>всё верно</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>one</source>
        <translation>одно</translation>
    </message>
    <message>
        <source>several</source>
        <translation>несколько</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>Снять &amp;цвета</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Решено за %1</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>Не удалось прочитать поле прошлого сеанса (%1); оно отложено как %2</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>Поле прошлого сеанса восстановлено</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (и не головоломка: %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>он открыт в другой программе</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows не допускает такое имя (в имени файла нельзя использовать &lt; &gt; : &quot; / \ | ? *)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>он доступен только для чтения</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>он открыт в другой программе или его нельзя заменить (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 — не поле: файл обрывается после строки %2 из 810</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 — не поле: первые 810 строк занимают больше 64 КиБ</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>не удаётся экспортировать в %1: не удалось нарисовать поле</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>не удаётся экспортировать в %1: имя должно оканчиваться на .png, .svg или .pdf</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>не удаётся экспортировать в %1: имя должно оканчиваться на .png или .pdf</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>не удаётся записать %1: лист не удалось нарисовать</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>одиночки</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>подмножества</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>пробы</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>за пределами</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет решения</translation>
    </message>
    <message>
        <source>several</source>
        <translation>несколько решений</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>противоречие: %1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>делать нечего: «Думать» ничего не изменит; решено клеток: %1 из 81</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>решения нет: поставленные цифры и кандидаты не позволяют закончить поле</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>надёжных шагов больше нет: у поля несколько решений; решено клеток: %1 из 81</translation>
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
        <translation>ALS-XZ, двойная связь: %1 и %2, ограниченные общие цифры %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ: %1 и %2, ограниченная общая цифра %3, другие общие: %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing: %1 и %2 связаны через %3, ограниченные общие цифры %4 и %5, общая цифра %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-цепочка по цифре %1: %2 (%n звено)</numerusform>
            <numerusform>X-цепочка по цифре %1: %2 (%n звена)</numerusform>
            <numerusform>X-цепочка по цифре %1: %2 (%n звеньев)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-цепочка: %1 (%n звено)</numerusform>
            <numerusform>XY-цепочка: %1 (%n звена)</numerusform>
            <numerusform>XY-цепочка: %1 (%n звеньев)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>групповая цепочка чередующихся выводов: %1 (%n звено)</numerusform>
            <numerusform>групповая цепочка чередующихся выводов: %1 (%n звена)</numerusform>
            <numerusform>групповая цепочка чередующихся выводов: %1 (%n звеньев)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>цепочка чередующихся выводов: %1 (%n звено)</numerusform>
            <numerusform>цепочка чередующихся выводов: %1 (%n звена)</numerusform>
            <numerusform>цепочка чередующихся выводов: %1 (%n звеньев)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1: если бы %2 было ложно, цепочка сделала бы его истинным, значит, %2 истинно</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1, непрерывная петля</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>простая раскраска цифры %1: %2 одного цвета и видят друг друга, значит, этот цвет ложен</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>простая раскраска цифры %1: %2 против %3; клетка, видящая оба цвета, теряет %1</translation>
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
        <translation>строках %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>столбцах %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1: %2 в %3 лежит только в %4</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>%1 сашими</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>%1 с плавником</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1: %2 в %3 лежит только в %4, не считая плавников %5</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>у %1 не осталось кандидатов</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1: нет места для %2</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>форсирующая цепочка: %1 ведёт к противоречию (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>ставит %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>убирает %1</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>форсирующая цепочка клетки: любой кандидат %1 %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>форсирующая цепочка области: любое место для %1 (%2) %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>форсирующая сеть глубины %1: %2 ведёт к противоречию</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>запертые кандидаты (pointing): %1 из области «%2» лежит только в области «%3»</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>запертые кандидаты (claiming): %1 из области «%2» лежит только в области «%3»</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>небоскрёб: %1 (%2), основание — %3, вершины %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>воздушный змей: %1 (%2 и %3), соединение: %4</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>пустой прямоугольник: %1 из области «%2» лежит только в областях «%3» и «%4», а область «%5» содержит её только в %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1: убирает %2</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>скрытая пара %1 (%3) содержит %2: убирает %4</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>скрытая тройка %1 (%3) содержит %2: убирает %4</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>скрытая четвёрка %1 (%3) содержит %2: убирает %4</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>уникальный прямоугольник типа 3: %1 в %2, плюс %3 с цифрами %4 (%5)</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>уникальный прямоугольник типа %1: %2 в %3</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>скрытый уникальный прямоугольник: %1 в %2</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1: у каждой пустой клетки, кроме %1, по два кандидата: %1 получает %2</translation>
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
        <translation>%1: центр %2, клешни %3 и %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing: %1 и %2 содержат %3, связаны цифрой %4 в %5 (%6)</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>удалённая пара: %1 чередуются вдоль %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>easy</source>
        <translation>лёгкая</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средняя</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>трудная</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>экспертная</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>экстремальная</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>С&amp;бросить</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>&amp;Думать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>О&amp;ткрыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>Печать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>У&amp;величить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>&amp;Подсветить цифру</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>&amp;Снять подсветку</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>П&amp;роверить</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Клавиши</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>&amp;О программе Gridwinkle</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>О программе Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Ведёт пометки-кандидаты в головоломках судоку 9×9 и ставит цифры по логике.&lt;/p&gt;&lt;p&gt;Распространяется по лицензии GNU General Public License версии 3 или более поздней (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Масштаб %1 %</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Головоломка</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Новая головоломка</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкая</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средняя</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Трудная</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Оценить</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>Создаётся новая головоломка; Esc — отмена</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>Создание головоломки отменено</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>С раскраской, включённой в настройках:
Ctrl+Alt+1–9: следующий цвет этого кандидата в активной клетке
Ctrl+Alt+0: следующий цвет активной клетки
Правая кнопка или Ctrl+щелчок: следующий цвет кандидата; с Shift — его клетки</translation>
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
        <translation>Стрелки: перемещают активную клетку
1–9 (основной ряд или цифровой блок): щелчок по кандидату этой цифры в активной клетке
Ctrl+1–9: двойной щелчок по этому кандидату, цифра ставится
Delete, Backspace: двойной щелчок по поставленной цифре клетки, цифра снимается
Alt+1–9: подсветить эту цифру; та же клавиша ещё раз, Alt+0 или Escape снимает подсветку
Ctrl+H: показать следующий шаг; Ctrl+Shift+H: сделать его
Esc во время создания новой головоломки или поиска шага: остановить, поле остаётся как есть
Ctrl++ или Ctrl+=, Ctrl+-, Ctrl+0: увеличить, уменьшить, исходный размер</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Экспертная</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>Э&amp;кстремальная</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>При&amp;менить подсказку</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>Идёт поиск следующего шага; Esc — отмена</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>Подсказка отменена</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>Печать &amp;головоломок...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>Прочитать &amp;изображение...</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>Прочитать изображение</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>изображение</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>Чтение изображения; Escape — отмена</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>Чтение изображения отменено</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>Из изображения головоломка не прочитана</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>Не удалось напечатать: принтер не запустился.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Не удалось напечатать.</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>Сбросить Gridwinkle?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>Выйти из Gridwinkle?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Печать Gridwinkle</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>Печатать кандидатов?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Экспорт Gridwinkle</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>Экспортировать кандидатов?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>Что-то пошло совсем не так</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>В буфере обмена нет головоломки: в нём нет текста.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>В буфере обмена нет головоломки: текст пуст.</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>Экспорт здесь недоступен.</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>Принтер по умолчанию не настроен, поэтому ничего не напечатано.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>В буфере обмена нет головоломки: %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>принтера нет</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>сохранённое поле повреждено: %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>это не сохранённое поле</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>нет его часов</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>нет его цветов</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>оно слишком длинное</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>прочитана %n подсказка</numerusform>
            <numerusform>прочитаны %n подсказки</numerusform>
            <numerusform>прочитано %n подсказок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>исправлена %n клетка</numerusform>
            <numerusform>исправлены %n клетки</numerusform>
            <numerusform>исправлено %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>Эта сборка Gridwinkle не умеет читать изображения.</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>Прочитана %n подсказка.</numerusform>
            <numerusform>Прочитаны %n подсказки.</numerusform>
            <numerusform>Прочитано %n подсказок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>%n клетка с ? могла быть прочитана неверно: проверьте её.</numerusform>
            <numerusform>%n клетки с ? могли быть прочитаны неверно: проверьте их.</numerusform>
            <numerusform>%n клеток с ? могли быть прочитаны неверно: проверьте их.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не удаётся прочитать %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 — не изображение, или файл повреждён.</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 слишком велико или слишком мало для чтения: изображение может иметь от 50 × 50 пикселей до 100 мегапикселей.</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>В %1 не найдено сетки головоломки, достаточно крупной для чтения.</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>На изображении есть ещё %n сетка: читается самая большая.</numerusform>
            <numerusform>На изображении есть ещё %n сетки: читается самая большая.</numerusform>
            <numerusform>На изображении есть ещё %n сеток: читается самая большая.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>Прочитать изображение</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>Сетка на изображении</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>Чтобы исправить клетку, щёлкните её и введите цифру или нажмите Delete, чтобы очистить.</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>&amp;Взять эту головоломку</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>У этой головоломки нет решения: возможно, цифра прочитана неверно.</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>У этой головоломки одно решение.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>У этой головоломки больше одного решения: возможно, не хватает подсказки.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>Показывать &amp;конфликты</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>&amp;Часы</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>&amp;Открывать последнее поле при запуске</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>Ра&amp;скрашивать кандидатов и клетки правой кнопкой или Ctrl+щелчком</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Язык сменится при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>Со страницей &amp;ответов в конце</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>Печать головоломок</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Уровень:</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Сколько:</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>&amp;На странице:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>Со&amp;хранить PDF...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>Создание головоломок; Escape отменяет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>Печать головоломок отменена</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>Сохранить головоломки как PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>Не удалось напечатать головоломки</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>byte %1</source>
        <translation>байт %1</translation>
    </message>
    <message>
        <source>a puzzle line is a single line, and this is a second one</source>
        <translation>головоломка-строка занимает ровно одну строку, а это уже вторая</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 — не цифра 1-9 и не один из знаков . 0 - * _</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>82-я клетка; в головоломке-строке их 81</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>строка кончается, клеток в ней: %1; в головоломке-строке их 81</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>десятая строка; в сетке их 9</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 — не цифра 1-9, не один из знаков . 0 - * _ и не рамка</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>десятая клетка; в строке сетки их 9</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>строка кончается, клеток в ней: %1; в строке сетки их 9</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>сетка кончается, строк в ней: %1; нужно 9</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>730-й символ; в строке кандидатов их 729</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 — не цифра и не «.»</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 стоит на месте %2 клетки %3, где может быть только %2 или пусто</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>текст кончается, символов в нём: %1; в строке кандидатов их 729</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>82-я клетка; в сетке кандидатов их 81</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>«0» пишется отдельно и означает клетку без кандидатов</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 — не цифра и не рамка</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>цифра %1 дважды в группе клетки %2</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>сетка кончается, клеток в ней: %1; в сетке кандидатов их 81</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>это не головоломка ни в одном формате; в формате «%1»: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>головоломка занимает больше %1 КиБ — больше, чем в любом формате</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>здесь нет головоломки</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>Включить мои &amp;цвета</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>%n скрытая одиночка</numerusform>
            <numerusform>%n скрытые одиночки</numerusform>
            <numerusform>%n скрытых одиночек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>%n открытая одиночка</numerusform>
            <numerusform>%n открытые одиночки</numerusform>
            <numerusform>%n открытых одиночек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>%n подмножество</numerusform>
            <numerusform>%n подмножества</numerusform>
            <numerusform>%n подмножеств</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n проба</numerusform>
            <numerusform>%n пробы</numerusform>
            <numerusform>%n проб</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>Головоломка в прочитанном виде</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Экстрим</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · зерно %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n головоломку</numerusform>
            <numerusform>%n головоломки</numerusform>
            <numerusform>%n головоломок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n странице</numerusform>
            <numerusform>%n страницах</numerusform>
            <numerusform>%n страницах</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>Напечатано: %1 на %2</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>Сохранено %1: %2 на %3</translation>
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
        <translation>Поле скопировано</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>Поле вставлено</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Экспортирован %1</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>Кандидат %1 убран из %2</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>Кандидат %1 возвращён в %2</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%1 поставлена в %2</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%1 снята из %2</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>Последнее изменение отменено</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>Поле сброшено</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Открыт %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранён %1</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>Поле напечатано</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>Поле напечатано без кандидатов</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Подсветка снята</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>Цифра %1: поставлена в клетках: %2, кандидатов: %3</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>Думать: поставлено %1, убрано %2, сделано %3; поле противоречиво.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>Думать: поставлено %1, убрано %2, сделано %3; поле решено.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>Думать: поставлено %1, убрано %2, сделано %3; дальше не продвинуться, решено клеток: %4 из 81.</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>Уровень не определён: у поставленных цифр нет решения</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>Уровень не определён: у поставленных цифр больше одного решения</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>Уровень «%1»: %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>%n цифра</numerusform>
            <numerusform>%n цифры</numerusform>
            <numerusform>%n цифр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>%n кандидат</numerusform>
            <numerusform>%n кандидата</numerusform>
            <numerusform>%n кандидатов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n проба</numerusform>
            <numerusform>%n пробы</numerusform>
            <numerusform>%n проб</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>Подсказка применена: %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Новая лёгкая головоломка: оценка %1, самая сложная техника: %2, подсказок: %3</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Новая средняя головоломка: оценка %1, самая сложная техника: %2, подсказок: %3</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Новая трудная головоломка: оценка %1, самая сложная техника: %2, подсказок: %3</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Новая экспертная головоломка: оценка %1, самая сложная техника: %2, подсказок: %3</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Новая экстремальная головоломка: оценка %1, самая сложная техника: %2, подсказок: %3</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>сложность: %1, оценка %2, самая сложная техника: %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>Головоломка прочитана из изображения: %1, %2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>скрытая одиночка</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>открытая одиночка</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>запертые кандидаты (pointing)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>запертые кандидаты (claiming)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>открытая пара</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>скрытая пара</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>открытая тройка</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>скрытая тройка</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>небоскрёб</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>воздушный змей</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>пустой прямоугольник</translation>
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
        <translation>уникальный прямоугольник</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>удалённая пара</translation>
    </message>
    <message>
        <source>finned fish</source>
        <translation>рыба с плавником</translation>
    </message>
    <message>
        <source>naked quadruple</source>
        <translation>открытая четвёрка</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>скрытая четвёрка</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>простая раскраска</translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation>X-цепочка</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>XY-цепочка</translation>
    </message>
    <message>
        <source>alternating inference chain</source>
        <translation>цепочка чередующихся выводов</translation>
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
        <translation>форсирующая цепочка</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>форсирующая сеть</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1: %2 ничего не показывает, это не цифра</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1: %2 показывает «%3», это не цифра</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 содержит %2 дважды, в %3 и %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1: у %2 не осталось кандидатов</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2: скрытая одиночка, единственное место для %2 (%3)</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2: открытая одиночка, последний кандидат %1</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2: проба %3 привела к противоречию</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>проба %1 = %2 (кандидаты %3): противоречия нет</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>проба %1 = %2 (кандидаты %3): противоречие, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (решена)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>открытая пара %1 (%3) содержит %2: убирает %4</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>открытая тройка %1 (%3) содержит %2: убирает %4</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>открытая четвёрка %1 (%3) содержит %2: убирает %4</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>открытая пятёрка %1 (%3) содержит %2: убирает %4</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>блок %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>проверка согласованности не прошла</translation>
    </message>
</context>
</TS>
