<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>aucun candidat</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>candidats %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1, conflit</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>Grille</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>Réflexion :  veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>solutions : %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>avec les candidats : %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>perdu %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>conflit %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>suspect %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>anomalie %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>one</source>
        <translation>une</translation>
    </message>
    <message>
        <source>several</source>
        <translation>plusieurs</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>P&amp;références...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>Effacer les co&amp;uleurs</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Résolu en %1</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>La grille de la dernière session est illisible (%1) ; elle est mise de côté sous le nom %2</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>La grille de la dernière session est de retour</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (ce n&apos;est pas non plus une grille : %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>il est ouvert dans un autre programme</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows n&apos;autorise pas ce nom (aucun des caractères &lt; &gt; : &quot; / \ | ? * dans un nom de fichier)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>il est ouvert dans un autre programme, ou ne peut pas être remplacé (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 n&apos;est pas une grille : le fichier s&apos;arrête après la ligne %2 sur 810</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 n&apos;est pas une grille : ses 810 premières lignes dépassent 64 Kio</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>impossible d&apos;exporter vers %1 : la grille n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>impossible d&apos;exporter vers %1 : le nom doit se terminer par .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>impossible d&apos;exporter vers %1 : le nom doit se terminer par .png ou .pdf</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>impossible d’écrire %1 : la feuille n’a pas pu être dessinée</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>singletons</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>sous-ensembles</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>essais</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>au-delà</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>several</source>
        <translation>plusieurs</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>incohérent : %1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>rien à faire : Réfléchir ne changerait rien ; %1 cases sur 81 sont résolues</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>aucune solution : les chiffres placés et les candidats ne permettent pas de terminer la grille</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>plus aucune étape sûre : la grille a plusieurs solutions ; %1 cases sur 81 sont résolues</translation>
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
        <translation>ALS-XZ, doublement lié : %1 et %2, chiffres communs restreints %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ : %1 et %2, chiffre commun restreint %3, aussi en commun : %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing : %1 et %2 reliés par %3, chiffres communs restreints %4 et %5, chiffre commun %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Chain sur le chiffre %1 : %2 (%n lien)</numerusform>
            <numerusform>X-Chain sur le chiffre %1 : %2 (%n liens)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Chain : %1 (%n lien)</numerusform>
            <numerusform>XY-Chain : %1 (%n liens)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>chaîne d’inférences alternées groupée : %1 (%n lien)</numerusform>
            <numerusform>chaîne d’inférences alternées groupée : %1 (%n liens)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>chaîne d’inférences alternées : %1 (%n lien)</numerusform>
            <numerusform>chaîne d’inférences alternées : %1 (%n liens)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1 : si %2 était faux, la chaîne le rendrait vrai, donc %2 est vrai</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1, une boucle continue</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>coloriage simple du chiffre %1 : %2 ont la même couleur et se voient, donc cette couleur est fausse</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>coloriage simple du chiffre %1 : %2 contre %3 ; une case qui voit les deux couleurs perd le %1</translation>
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
        <translation>les lignes %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>les colonnes %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1 : %2 dans %3 n’est que dans %4</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>%1 sashimi</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>%1 à aileron</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1 : %2 dans %3 n’est que dans %4, hormis les ailerons %5</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>%1 n&apos;a plus aucun candidat</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 n&apos;a plus de place pour %2</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>chaîne forcée : %1 mène à une contradiction (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>place %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>retire %1</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>chaîne forcée de case : chaque candidat de %1 %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>chaîne forcée d’unité : chaque place pour %1 dans %2 %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>réseau forcé de profondeur %1 : %2 mène à une contradiction</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>candidats verrouillés (pointage) : %1 dans %2 n’est que dans %3</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>candidats verrouillés (réclamation) : %1 dans %2 n’est que dans %3</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>gratte-ciel : %1 dans %2 repose sur %3, avec les sommets %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>cerf-volant : %1 dans %2 et %3, reliés dans %4</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>rectangle vide : %1 dans %2 n’est que dans %3 et %4, et %5 ne l’a que dans %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1 : retire %2</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>paire cachée %1 tient %2 dans %3 : retire %4</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>triplet caché %1 tient %2 dans %3 : retire %4</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>quadruplet caché %1 tient %2 dans %3 : retire %4</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>rectangle unique type 3 : %1 dans %2, avec %3 (ensemble %4) dans %5</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>rectangle unique type %1 : %2 dans %3</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>rectangle unique caché : %1 dans %2</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1 : toute case vide sauf %1 a deux candidats : %1 reçoit le %2</translation>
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
        <translation>%1 : pivot %2 avec les pinces %3 et %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing : %1 et %2 tiennent %3, reliés par %4 sur %5 dans %6</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>paire distante : %1 alternent le long de %2</translation>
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
        <translation>moyen</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrême</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>Ré&amp;fléchir</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>&amp;Surligner un chiffre</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>&amp;Effacer le surlignage</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>À &amp;propos de Gridwinkle</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>À propos de Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Tient à jour les candidats des grilles de sudoku 9×9 et place les chiffres par la logique.&lt;/p&gt;&lt;p&gt;Distribué sous la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nouvelle grille</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>É&amp;valuer</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>Création d’une nouvelle grille ; Échap annule</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>Nouvelle grille annulée</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>Avec la coloration activée dans les Préférences :
Ctrl+Alt+1 à 9 : la couleur suivante pour ce candidat de la case active
Ctrl+Alt+0 : la couleur suivante pour la case active
Bouton droit ou Ctrl+clic : la couleur suivante pour un candidat ; avec Maj, pour sa case</translation>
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
        <translation>Flèches : déplacer la case active
1 à 9 (rangée principale ou pavé numérique) : cliquer le candidat de ce chiffre dans la case active
Ctrl+1 à 9 : double-cliquer ce candidat et placer le chiffre
Suppr, Retour arrière : double-cliquer le chiffre placé de la case et le retirer
Alt+1 à 9 : surligner ce chiffre ; la même touche à nouveau, Alt+0 ou Échap efface
Ctrl+H : montrer l’étape suivante ; Ctrl+Maj+H : l’effectuer
Échap pendant la création d’une grille ou la recherche d’une étape : arrêter, la grille reste telle quelle
Ctrl++ ou Ctrl+=, Ctrl+-, Ctrl+0 : zoom avant, zoom arrière, taille réelle</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>E&amp;xtrême</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>&amp;Appliquer l’indice</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>Recherche de l’étape suivante ; Échap annule</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>Indice annulé</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>Imprimer des &amp;grilles...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>Lire une &amp;image…</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>Lire une image</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>l’image</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>Lecture de l’image ; Échap annule</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>Lecture de l’image annulée</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>Aucune grille lue dans l’image</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>Échec de l&apos;impression : l&apos;imprimante n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Échec de l&apos;impression.</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>Réinitialiser Gridwinkle ?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>Quitter Gridwinkle ?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Imprimer Gridwinkle</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>Imprimer les candidats ?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Exporter Gridwinkle</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>Exporter les candidats ?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>Quelque chose a horriblement mal tourné</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>Le presse-papiers ne contient pas de grille : il ne contient aucun texte.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>Le presse-papiers ne contient pas de grille : son texte est vide.</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>L&apos;exportation n&apos;est pas disponible ici.</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée : rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>Le presse-papiers ne contient pas de grille : %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>il n&apos;y a pas d&apos;imprimante</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>la grille conservée est abîmée : %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>ce n&apos;est pas une grille conservée</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>son chronomètre manque</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>ses couleurs manquent</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>elle est trop longue</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>%n indice lu</numerusform>
            <numerusform>%n indices lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>%n case corrigée</numerusform>
            <numerusform>%n cases corrigées</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>Cette version de Gridwinkle ne sait pas lire les images.</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>%n indice lu.</numerusform>
            <numerusform>%n indices lus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>%n case marquée d’un ? est peut-être mal lue : vérifiez-la.</numerusform>
            <numerusform>%n cases marquées d’un ? sont peut-être mal lues : vérifiez-les.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 n’est pas une image, ou il est endommagé.</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 est trop grande ou trop petite pour être lue : une image peut avoir de 50 × 50 pixels à 100 mégapixels.</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>Aucune grille assez grande pour être lue n’a été trouvée dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>L’image contient %n autre grille : la plus grande est lue.</numerusform>
            <numerusform>L’image contient %n autres grilles : la plus grande est lue.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>Lire une image</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>La grille de l’image</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>Pour corriger une case, cliquez dessus et tapez un chiffre, ou Suppr pour la vider.</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>&amp;Utiliser cette grille</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>Cette grille n’a pas de solution : un chiffre est peut-être mal lu.</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>Cette grille a une solution.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>Cette grille a plus d’une solution : il manque peut-être un indice.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>Afficher les &amp;conflits</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>C&amp;hronomètre</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>&amp;Rouvrir la dernière grille au démarrage</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>Colorer ca&amp;ndidats et cases avec le bouton droit ou Ctrl+clic</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La langue change au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>Avec une page de &amp;solutions à la fin</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>Imprimer des grilles</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>&amp;Combien :</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>Par &amp;page :</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>Création des grilles ; Échap annule</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>Impression des grilles annulée</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>Enregistrer les grilles en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>Les grilles n’ont pas pu être imprimées</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>byte %1</source>
        <translation>octet %1</translation>
    </message>
    <message>
        <source>a puzzle line is a single line, and this is a second one</source>
        <translation>une grille en ligne tient sur une seule ligne, et celle-ci en est une deuxième</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 n&apos;est ni un chiffre de 1 à 9 ni l&apos;un de . 0 - * _</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>une 82e case ; une grille en ligne en compte 81</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>la ligne s&apos;arrête après %1 cases ; une grille en ligne en compte 81</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>une dixième rangée ; une grille en a 9</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 n&apos;est ni un chiffre de 1 à 9, ni l&apos;un de . 0 - * _, ni une bordure</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>une dixième case ; une rangée de grille en compte 9</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>la rangée s&apos;arrête après %1 cases ; une rangée de grille en compte 9</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>la grille s&apos;arrête après %1 rangées ; il en faut 9</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>un 730e caractère ; une chaîne de candidats en compte 729</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 n&apos;est ni un chiffre ni « . »</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 occupe la place %2 de %3, qui contient %2 ou un blanc</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>le texte s&apos;arrête après %1 caractères ; une chaîne de candidats en compte 729</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>une 82e case ; une grille de candidats en compte 81</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>« 0 » s&apos;écrit seul, pour une case sans candidat</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 n&apos;est ni un chiffre ni une bordure</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>chiffre %1 deux fois dans le groupe de %2</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>la grille s&apos;arrête après %1 cases ; une grille de candidats en compte 81</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>ce n&apos;est une grille dans aucun format ; au format « %1 » : %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>une grille dépasse %1 Kio, plus qu&apos;aucun format n&apos;en demande</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>il n&apos;y a pas de grille ici</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>Inclure mes &amp;couleurs</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>%n singleton caché</numerusform>
            <numerusform>%n singletons cachés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>%n singleton nu</numerusform>
            <numerusform>%n singletons nus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>%n sous-ensemble</numerusform>
            <numerusform>%n sous-ensembles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>La grille telle qu’elle a été lue</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · graine %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n grille</numerusform>
            <numerusform>%n grilles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>%1 imprimée(s) sur %2</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>%1 enregistré : %2 sur %3</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1; %2</source>
        <comment>two sentences told one after the other in the status line</comment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>The board is copied</source>
        <translation>La grille est copiée</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>Une grille est collée</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exporté</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>Candidat %1 retiré de %2</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>Candidat %1 remis dans %2</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%1 placé dans %2</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%1 retiré de %2</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>La dernière modification est annulée</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>La grille est réinitialisée</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>Grille imprimée</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>Grille imprimée sans ses candidats</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Aucun surlignage</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>Chiffre %1 : placé dans %2 case(s), %3 candidat(s)</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>Réflexion a placé %1, retiré %2 et fait %3 ; la grille est incohérente.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>Réflexion a placé %1, retiré %2 et fait %3 ; la grille est résolue.</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>Réflexion a placé %1, retiré %2 et fait %3 ; Réflexion est bloquée avec %4 cases sur 81 résolues.</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>Pas de niveau : les chiffres placés n’ont aucune solution</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>Pas de niveau : les chiffres placés ont plusieurs solutions</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>Niveau %1 : %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>%n chiffre</numerusform>
            <numerusform>%n chiffres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>%n candidat</numerusform>
            <numerusform>%n candidats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>Indice appliqué : %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nouvelle grille facile : score %1, technique la plus difficile %2, %3 dévoilés</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nouvelle grille moyenne : score %1, technique la plus difficile %2, %3 dévoilés</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nouvelle grille difficile : score %1, technique la plus difficile %2, %3 dévoilés</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nouvelle grille experte : score %1, technique la plus difficile %2, %3 dévoilés</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>Nouvelle grille extrême : score %1, technique la plus difficile %2, %3 dévoilés</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>difficulté %1, score %2, technique la plus difficile %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>Grille lue dans l’image : %1, %2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>singleton caché</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>singleton nu</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>candidats verrouillés (pointage)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>candidats verrouillés (réclamation)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>paire nue</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>paire cachée</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>triplet nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>triplet caché</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>gratte-ciel</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>cerf-volant</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>rectangle vide</translation>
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
        <translation>rectangle unique</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>paire distante</translation>
    </message>
    <message>
        <source>finned fish</source>
        <translation>poisson à aileron</translation>
    </message>
    <message>
        <source>naked quadruple</source>
        <translation>quadruplet nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>quadruplet caché</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>coloriage simple</translation>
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
        <translation>chaîne d’inférences alternées</translation>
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
        <translation>chaîne forcée</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>réseau forcé</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1 : %2 n&apos;affiche rien, pas un chiffre</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1 : %2 affiche « %3 », pas un chiffre</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 contient %2 deux fois, dans %3 et %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1 : %2 n&apos;a plus aucun candidat</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2 : singleton caché, la seule place pour %2 dans %3</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2 : singleton nu, le dernier candidat de %1</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2 : l&apos;essai de %3 a mené à une contradiction</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>essai %1 = %2 (candidats %3) : pas de contradiction</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>essai %1 = %2 (candidats %3) : contradiction, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (résolue)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>paire nue %1 tient %2 dans %3 : retire %4</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>triplet nu %1 tient %2 dans %3 : retire %4</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>quadruplet nu %1 tient %2 dans %3 : retire %4</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>quintuplet nu %1 tient %2 dans %3 : retire %4</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>le bloc %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>la vérification de cohérence a échoué</translation>
    </message>
</context>
</TS>
