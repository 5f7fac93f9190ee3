<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>候補なし</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>候補 %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1、矛盾</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>盤面</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>思考中:  お待ちください...</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>解: %1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>候補込み: %1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>消失 %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>衝突 %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>疑わしい %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>異常 %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>問題なし</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>誤り</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>one</source>
        <translation>1 つ</translation>
    </message>
    <message>
        <source>several</source>
        <translation>複数</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>設定(&amp;R)...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>色を消去(&amp;U)</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>%1 で解けました</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>前回の盤面を読み込めませんでした (%1)。%2 として退避しました</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>前回の盤面を復元しました</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1 (問題としても読めません: %2)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>ファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>ファイルではなくソケットです</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>別のプログラムで開かれています</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows ではこの名前を使えません (ファイル名に &lt; &gt; : &quot; / \ | ? * は使えません)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>読み取り専用です</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>別のプログラムで開かれているか、置き換えが許可されていません (%1)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 は盤面ではありません: 810 行のうち %2 行目で終わっています</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 は盤面ではありません: 最初の 810 行が 64 KiB を超えています</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>%1 にエクスポートできません: 盤面を描画できませんでした</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>%1 にエクスポートできません: 名前の末尾は .png、.svg、.pdf のいずれかにしてください</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>%1 にエクスポートできません: 名前の末尾は .png か .pdf にしてください</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>%1 を書き込めません: シートを描けませんでした</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>シングル</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>サブセット</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>仮定</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>none</source>
        <translation>解なし</translation>
    </message>
    <message>
        <source>several</source>
        <translation>複数解</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>矛盾: %1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>手がかりなし: 思考しても何も変わりません。81 マス中 %1 マスが確定済み</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>解なし: 確定した数字と候補では盤面を完成できません</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>確実な手がありません: 盤面に複数の解があります。81 マス中 %1 マスが確定済み</translation>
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
        <translation>ALS-XZ (二重リンク): %1 と %2、制限共通数字 %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ: %1 と %2、制限共通数字 %3、共通数字 %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing: %1 と %2 を %3 が結ぶ、制限共通数字 %4 と %5、共通数字 %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Chain (数字 %1): %2 (リンク %n 本)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Chain: %1 (リンク %n 本)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>グループ化交互推論チェーン: %1 (リンク %n 本)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>交互推論チェーン: %1 (リンク %n 本)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1: %2 が偽ならチェーンがそれを真にするので、%2 は真</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1、連続ループ</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>シンプルカラーリング (数字 %1): %2 は同じ色で互いに見えるため、その色は偽</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>シンプルカラーリング (数字 %1): %2 対 %3。両方の色が見えるマスは %1 を失う</translation>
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
        <translation>行 %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1: %3 の %2 は %4 にしかない</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>サシミ %1</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>フィン付き %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1: %3 の %2 はフィン %5 を除けば %4 にしかない</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>%1 に候補が残っていません</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 に %2 の入る場所がありません</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>強制チェーン: %1 は矛盾を導く (%2)</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>%1 を確定</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>%1 を消去</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>セル強制チェーン: %1 のどの候補でも %2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>ハウス強制チェーン: %2 で %1 が入るどの場所でも %3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>深さ %1 の強制ネット: %2 は矛盾を導く</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>ロックされた候補 (ポインティング): %2 の %1 は %3 にしかない</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>ロックされた候補 (クレーミング): %2 の %1 は %3 にしかない</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>スカイスクレイパー: %2 の %1 は %3 に立ち、頂点は %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>ツーストリングカイト: %2 と %3 の %1、%4 で連結</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>エンプティレクタングル: %2 の %1 は %3 と %4 にしかなく、%5 では %6 にしかない</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1: %2 を消去</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>ヒドゥンペア %1 が %3 で %2 を占有: %4 を消去</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>ヒドゥントリプル %1 が %3 で %2 を占有: %4 を消去</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>ヒドゥンクアッド %1 が %3 で %2 を占有: %4 を消去</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>ユニークレクタングル タイプ 3: %2 の %1、%5 で %3 が %4 を持つ</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>ユニークレクタングル タイプ %1: %3 の %2</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>ヒドゥンユニークレクタングル: %2 の %1</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1: %1 以外の未確定マスはすべて候補が 2 つ: %1 は %2 に確定</translation>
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
        <translation>%1: ピボット %2、ピンサー %3 と %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing: %1 と %2 が %3 を持ち、%6 の %5 にある %4 で連結</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>リモートペア: %1 が %2 に沿って交互に並ぶ</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>easy</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>エクストリーム</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>思考(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>印刷</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>数字を強調(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>強調を解除(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>チェック(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>キー操作(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>Gridwinkle について(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>Gridwinkle について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;9×9 のナンプレの候補数字を管理し、論理で数字を確定します。&lt;/p&gt;&lt;p&gt;GNU 一般公衆利用許諾書 バージョン 3 以降 (GPL-3.0-or-later) の下で提供されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>ズーム %1%</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>パズル(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>新しいパズル(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>やさしい(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>ふつう(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>むずかしい(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>難易度を判定(&amp;R)</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>新しいパズルを作成中（Esc で中止）</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>新しいパズルの作成を中止しました</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>設定で色付けがオンのとき:
Ctrl+Alt+1～9: 選択マスのその候補を次の色に
Ctrl+Alt+0: 選択マスを次の色に
右ボタンまたは Ctrl+クリック: 候補を次の色に。Shift を押すとそのマスを</translation>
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
        <translation>矢印キー: 選択マスを移動
1～9 (数字キーまたはテンキー): 選択マスのその数字の候補をクリック
Ctrl+1～9: その候補をダブルクリックして数字を確定
Delete, Backspace: マスの確定数字をダブルクリックして取り消し
Alt+1～9: その数字を強調表示。同じキーをもう一度、Alt+0 または Escape で解除
Ctrl+H: 次の手を表示。Ctrl+Shift+H: その手を実行
パズル作成中または手の探索中の Escape: 中止し、盤面はそのまま
Ctrl++ または Ctrl+=, Ctrl+-, Ctrl+0: 拡大、縮小、実際のサイズ</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>エキスパート(&amp;X)</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>エクストリーム(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>ヒントを適用(&amp;P)</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>次の手を探索中（Esc で中止）</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>ヒントの探索を中止しました</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>パズルを印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>画像から読み取る(&amp;I)...</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>画像から読み取る</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>画像を読み取っています。Esc で中止</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>画像の読み取りを中止しました</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>画像からパズルを読み取れませんでした</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>印刷に失敗しました: プリンターを開始できませんでした。</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>印刷に失敗しました。</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>Gridwinkle をリセットしますか?</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>Gridwinkle を終了しますか?</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>Gridwinkle の印刷</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>候補数字も印刷しますか?</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>Gridwinkle のエクスポート</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>候補数字もエクスポートしますか?</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>何かがひどくおかしくなりました</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>クリップボードに問題がありません: テキストが入っていません。</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>クリップボードに問題がありません: テキストが空です。</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>ここではエクスポートできません。</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>既定のプリンターが設定されていないため、何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>クリップボードに問題がありません: %1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>プリンターがありません</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>保存された盤面が壊れています: %1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>保存された盤面ではありません</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>時計がありません</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>色がありません</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>長すぎます</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>%n 個のヒント数字を読み取り</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>%n マスを修正</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>この Gridwinkle は画像を読み取れません。</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>%n 個のヒント数字を読み取りました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>? の付いた %n マスは読み違いの可能性があります。確認してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 は画像ではないか、壊れています。</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 は大きすぎるか小さすぎて読み取れません。画像は 50 × 50 ピクセルから 100 メガピクセルまでです。</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>%1 に読み取れる大きさのパズルの盤面が見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>画像には他に %n 個の盤面があります。最も大きいものを読み取ります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>画像から読み取る</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>画像内の盤面</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>マスを修正するには、クリックして数字を入力します。Delete で空にします。</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>このパズルを使う(&amp;U)</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>このパズルには解がありません。数字を読み違えている可能性があります。</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>このパズルの解は 1 つです。</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>このパズルには複数の解があります。ヒント数字が抜けている可能性があります。</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>矛盾を表示(&amp;C)</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>時計(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>起動時に前回の盤面を開く(&amp;R)</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>右ボタンまたは Ctrl+クリックで候補とマスに色を付ける(&amp;N)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>言語は次回の起動時に変わります。</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>最後に解答ページを付ける(&amp;A)</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>パズルを印刷</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>レベル(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>問題数(&amp;H):</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>1ページあたり(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>PDFを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>パズルを作成中です。Escape で中止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>パズルの印刷を中止しました</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>パズルをPDFとして保存</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>パズルを印刷できませんでした</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>byte %1</source>
        <translation>バイト %1</translation>
    </message>
    <message>
        <source>a puzzle line is a single line, and this is a second one</source>
        <translation>1 行形式の問題は 1 行だけです。ここは 2 行目です</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 は 1-9 の数字でも . 0 - * _ のいずれでもありません</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>82 個目のマスです。1 行形式の問題は 81 マスです</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>行が %1 マスで終わっています。1 行形式の問題は 81 マスです</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>10 行目です。グリッドは 9 行です</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 は 1-9 の数字でも . 0 - * _ のいずれでも枠線でもありません</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>10 個目のマスです。グリッドの 1 行は 9 マスです</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>行が %1 マスで終わっています。グリッドの 1 行は 9 マスです</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>グリッドが %1 行で終わっています。9 行必要です</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>730 文字目です。候補文字列は 729 文字です</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 は数字でも「.」でもありません</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 が %3 の %2 番目の位置にあります。そこは %2 か空白です</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>テキストが %1 文字で終わっています。候補文字列は 729 文字です</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>82 個目のマスです。候補グリッドは 81 マスです</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>「0」は単独で、候補のないマスを表します</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 は数字でも枠線でもありません</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>%2 のグループに数字 %1 が 2 回あります</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>グリッドが %1 マスで終わっています。候補グリッドは 81 マスです</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>どの形式でも問題として読めません。「%1」形式として: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>%1 行 %2 桁目: %3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>問題が %1 KiB を超えています。どの形式でもこれほど長くはなりません</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>ここには問題がありません</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 図形 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>自分の色を含める(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>隠れたシングル %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>裸のシングル %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>サブセット %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>仮定 %n 回</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>読み取ったパズル</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Easy</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>エクストリーム</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · シード %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n 問</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>%1 を %2 に印刷しました</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>%1 を保存しました: %2、%3</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1; %2</source>
        <comment>two sentences told one after the other in the status line</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>The board is copied</source>
        <translation>盤面をコピーしました</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>盤面を貼り付けました</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 をエクスポートしました</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>%2 から候補 %1 を消去</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>%2 に候補 %1 を戻しました</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>%2 に %1 を確定</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>%2 の %1 を取り消し</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>直前の変更を元に戻しました</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>盤面をリセットしました</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 を開きました</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>盤面を印刷しました</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>候補数字なしで盤面を印刷しました</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>強調表示なし</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>数字 %1: 確定 %2 マス、候補 %3 個</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>思考: %1 を確定、%2 を消去、%3 を実行。盤面が矛盾しています。</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>思考: %1 を確定、%2 を消去、%3 を実行。盤面が解けました。</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>思考: %1 を確定、%2 を消去、%3 を実行。81 マス中 %4 マスで行き詰まりました。</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>難易度なし：置かれた数字には解がありません</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>難易度なし：置かれた数字には複数の解があります</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>難易度 %1：%2、%3、%4、%5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>数字 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>候補 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>仮置き %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>ヒントを適用: %1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>やさしい新しいパズル：スコア %1、最難テクニック %2、ヒント数 %3</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>ふつうの新しいパズル：スコア %1、最難テクニック %2、ヒント数 %3</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>むずかしい新しいパズル：スコア %1、最難テクニック %2、ヒント数 %3</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>エキスパートの新しいパズル：スコア %1、最難テクニック %2、ヒント数 %3</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>エクストリームの新しいパズル：スコア %1、最難テクニック %2、ヒント数 %3</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>レベル %1、スコア %2、最難テクニック %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>画像からパズルを読み取りました: %1、%2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>隠れたシングル</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>裸のシングル</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>ロックされた候補 (ポインティング)</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>ロックされた候補 (クレーミング)</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>ネイキッドペア</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>ヒドゥンペア</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>ネイキッドトリプル</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>ヒドゥントリプル</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>スカイスクレイパー</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>ツーストリングカイト</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>エンプティレクタングル</translation>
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
        <translation>ユニークレクタングル</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>リモートペア</translation>
    </message>
    <message>
        <source>finned fish</source>
        <translation>フィン付きフィッシュ</translation>
    </message>
    <message>
        <source>naked quadruple</source>
        <translation>ネイキッドクアッド</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>ヒドゥンクアッド</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>シンプルカラーリング</translation>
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
        <translation>交互推論チェーン</translation>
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
        <translation>強制チェーン</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>強制ネット</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1: %2 に何も表示されていません (数字ではありません)</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1: %2 に「%3」が表示されています (数字ではありません)</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 に %2 が 2 つあります (%3 と %4)</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1: %2 に候補が残っていません</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2: 隠れたシングル、%3 で %2 が入る唯一のマス</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2: 裸のシングル、%1 の最後の候補</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2: %3 の仮置きが矛盾しました</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>仮置き %1 = %2 (候補 %3): 矛盾なし</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>仮置き %1 = %2 (候補 %3): 矛盾、%4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1 (確定済み)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>ネイキッドペア %1 が %3 で %2 を占有: %4 を消去</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>ネイキッドトリプル %1 が %3 で %2 を占有: %4 を消去</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>ネイキッドクアッド %1 が %3 で %2 を占有: %4 を消去</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>ネイキッドクインタプル %1 が %3 で %2 を占有: %4 を消去</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>ブロック %1</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>整合性チェックに失敗</translation>
    </message>
</context>
</TS>
