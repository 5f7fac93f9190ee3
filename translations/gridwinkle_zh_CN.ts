<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Board</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>no candidates</source>
        <translation>无候选数</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>候选数 %1</translation>
    </message>
    <message>
        <source>%1, conflict</source>
        <translation>%1，冲突</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>Board</source>
        <comment>the puzzle&apos;s grid, for screen readers</comment>
        <translation>盘面</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Thinking:  Please wait...</source>
        <translation>思考中：请稍候...</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>solutions: %1</source>
        <translation>解：%1</translation>
    </message>
    <message>
        <source>with marks: %1</source>
        <translation>含候选数：%1</translation>
    </message>
    <message>
        <source>lost %1 %2</source>
        <translation>丢失 %1 %2</translation>
    </message>
    <message>
        <source>clash %1 %2 %3</source>
        <translation>冲突 %1 %2 %3</translation>
    </message>
    <message>
        <source>suspect %1 %2</source>
        <translation>可疑 %1 %2</translation>
    </message>
    <message>
        <source>odd %1</source>
        <translation>异常 %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>正确</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>有错误</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>one</source>
        <translation>一个</translation>
    </message>
    <message>
        <source>several</source>
        <translation>多个</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>P&amp;references...</source>
        <translation>首选项(&amp;R)...</translation>
    </message>
    <message>
        <source>Clear Colo&amp;urs</source>
        <translation>清除颜色(&amp;U)</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>用时 %1 解出</translation>
    </message>
    <message>
        <source>The board of the last run could not be read (%1); it is set aside as %2</source>
        <translation>无法读取上次的盘面（%1）；已另存为 %2</translation>
    </message>
    <message>
        <source>The board of the last run is back</source>
        <translation>已恢复上次的盘面</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>%1 (nor a puzzle: %2)</source>
        <translation>%1（也不是谜题：%2）</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>它是设备，不是文件</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>它是套接字，不是文件</translation>
    </message>
    <message>
        <source>it is open in another program</source>
        <translation>它已在另一个程序中打开</translation>
    </message>
    <message>
        <source>Windows does not allow this name (none of &lt; &gt; : &quot; / \ | ? * in a file&apos;s name)</source>
        <translation>Windows 不允许此名称（文件名中不能含有 &lt; &gt; : &quot; / \ | ? *）</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>它是只读的</translation>
    </message>
    <message>
        <source>it is open in another program, or may not be replaced (%1)</source>
        <translation>它已在另一个程序中打开，或不允许替换（%1）</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>%1 is not a board: it ends after line %2 of 810</source>
        <translation>%1 不是盘面：共 810 行，但在第 %2 行后就结束了</translation>
    </message>
    <message>
        <source>%1 is not a board: its first 810 lines exceed 64 KiB</source>
        <translation>%1 不是盘面：前 810 行超过了 64 KiB</translation>
    </message>
    <message>
        <source>cannot export to %1: the board could not be drawn</source>
        <translation>无法导出到 %1：无法绘制盘面</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png, .svg or .pdf</source>
        <translation>无法导出到 %1：名称必须以 .png、.svg 或 .pdf 结尾</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .png or .pdf</source>
        <translation>无法导出到 %1：名称必须以 .png 或 .pdf 结尾</translation>
    </message>
    <message>
        <source>cannot write %1: the sheet could not be drawn</source>
        <translation>无法写入 %1：无法绘制该页</translation>
    </message>
</context>
<context>
    <name>Grade</name>
    <message>
        <source>singles</source>
        <translation>唯一数</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>试探</translation>
    </message>
    <message>
        <source>beyond</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无解</translation>
    </message>
    <message>
        <source>several</source>
        <translation>多解</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>inconsistent: %1</source>
        <translation>矛盾：%1</translation>
    </message>
    <message>
        <source>nothing to do: Think would change nothing; %1 of 81 cells are solved</source>
        <translation>无可推进：推理不会改变任何内容；已解 %1/81 格</translation>
    </message>
    <message>
        <source>no solution: the placed digits and the marks leave no way to finish the board</source>
        <translation>无解：已填数字和候选数无法完成盘面</translation>
    </message>
    <message>
        <source>no sound step left: the board has several solutions; %1 of 81 cells are solved</source>
        <translation>没有可靠的下一步：盘面有多个解；已解 %1/81 格</translation>
    </message>
</context>
<context>
    <name>Ladder</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>ALS-XZ, doubly linked: %1 and %2, restricted common digits %3</source>
        <translation>ALS-XZ（双重链接）：%1 和 %2，受限公共数 %3</translation>
    </message>
    <message>
        <source>ALS-XZ: %1 and %2, restricted common digit %3, common digit %4</source>
        <translation>ALS-XZ：%1 和 %2，受限公共数 %3，公共数 %4</translation>
    </message>
    <message>
        <source>ALS-XY-Wing: %1 and %2 joined by %3, restricted common digits %4 and %5, common digit %6</source>
        <translation>ALS-XY-Wing：%1 和 %2 经 %3 相连，受限公共数 %4 和 %5，公共数 %6</translation>
    </message>
    <message numerus="yes">
        <source>X-Chain on %1: %2 (%n links)</source>
        <comment>X-Chain on %1: %2 (%n link)</comment>
        <translation>
            <numerusform>X-Chain（数字 %1）：%2（%n 条链）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>XY-Chain: %1 (%n links)</source>
        <comment>XY-Chain: %1 (%n link)</comment>
        <translation>
            <numerusform>XY-Chain：%1（%n 条链）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>grouped alternating inference chain: %1 (%n links)</source>
        <comment>grouped alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>分组交替推理链：%1（%n 条链）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>alternating inference chain: %1 (%n links)</source>
        <comment>alternating inference chain: %1 (%n link)</comment>
        <translation>
            <numerusform>交替推理链：%1（%n 条链）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: if %2 were false, the chain would make it true, so %2 is true</source>
        <translation>%1：若 %2 为假，链会使其为真，因此 %2 为真</translation>
    </message>
    <message>
        <source>%1, a continuous loop</source>
        <translation>%1，连续环</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 share a colour and see each other, so that colour is false</source>
        <translation>简单染色（数字 %1）：%2 同色且互相可见，因此该颜色为假</translation>
    </message>
    <message>
        <source>simple colours on %1: %2 against %3; a cell that sees both colours loses %1</source>
        <translation>简单染色（数字 %1）：%2 对 %3；同时看到两种颜色的单元格删去 %1</translation>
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
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4</source>
        <translation>%1：%3 中的 %2 只位于 %4</translation>
    </message>
    <message>
        <source>sashimi %1</source>
        <translation>Sashimi %1</translation>
    </message>
    <message>
        <source>finned %1</source>
        <translation>带鳍 %1</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies only in %4 but for the fins %5</source>
        <translation>%1：除鳍 %5 外，%3 中的 %2 只位于 %4</translation>
    </message>
    <message>
        <source>%1 has no candidate left</source>
        <translation>%1 没有剩余候选数</translation>
    </message>
    <message>
        <source>%1 has no place for %2</source>
        <translation>%1 中没有 %2 的位置</translation>
    </message>
    <message>
        <source>forcing chain: %1 leads to a contradiction (%2)</source>
        <translation>强制链：%1 导致矛盾（%2）</translation>
    </message>
    <message>
        <source>places %1</source>
        <translation>填入 %1</translation>
    </message>
    <message>
        <source>removes %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>cell forcing chain: every candidate of %1 %2</source>
        <translation>单元格强制链：%1 的每个候选数都%2</translation>
    </message>
    <message>
        <source>unit forcing chain: every place for %1 in %2 %3</source>
        <translation>区域强制链：%2 中 %1 的每个位置都%3</translation>
    </message>
    <message>
        <source>forcing net of depth %1: %2 leads to a contradiction</source>
        <translation>深度 %1 的强制网：%2 导致矛盾</translation>
    </message>
    <message>
        <source>locked candidates (pointing): %1 in %2 lies only in %3</source>
        <translation>区块摒除（宫指向行列）：%2 中的 %1 只位于 %3</translation>
    </message>
    <message>
        <source>locked candidates (claiming): %1 in %2 lies only in %3</source>
        <translation>区块摒除（行列占宫）：%2 中的 %1 只位于 %3</translation>
    </message>
    <message>
        <source>skyscraper: %1 in %2 stands on %3 with tops %4</source>
        <translation>摩天楼：%2 中的 %1 立于 %3，顶端为 %4</translation>
    </message>
    <message>
        <source>two-string kite: %1 in %2 and %3, joined in %4</source>
        <translation>双线风筝：%2 和 %3 中的 %1，在 %4 相连</translation>
    </message>
    <message>
        <source>empty rectangle: %1 in %2 lies only in %3 and %4, and %5 holds it only in %6</source>
        <translation>空矩形：%2 中的 %1 只位于 %3 和 %4，而在 %5 中它只位于 %6</translation>
    </message>
    <message>
        <source>%1: removes %2</source>
        <translation>%1：删除 %2</translation>
    </message>
    <message>
        <source>hidden pair %1 holds %2 in %3: removes %4</source>
        <translation>隐性数对 %1 在 %3 中占据 %2：删除 %4</translation>
    </message>
    <message>
        <source>hidden triple %1 holds %2 in %3: removes %4</source>
        <translation>隐性三数组 %1 在 %3 中占据 %2：删除 %4</translation>
    </message>
    <message>
        <source>hidden quadruple %1 holds %2 in %3: removes %4</source>
        <translation>隐性四数组 %1 在 %3 中占据 %2：删除 %4</translation>
    </message>
    <message>
        <source>unique rectangle type 3: %1 in %2, with %3 holding %4 in %5</source>
        <translation>唯一矩形类型 3：%2 中的 %1，%3 在 %5 中含 %4</translation>
    </message>
    <message>
        <source>unique rectangle type %1: %2 in %3</source>
        <translation>唯一矩形类型 %1：%3 中的 %2</translation>
    </message>
    <message>
        <source>hidden unique rectangle: %1 in %2</source>
        <translation>隐性唯一矩形：%2 中的 %1</translation>
    </message>
    <message>
        <source>BUG+1: every open cell but %1 holds two candidates: %1 takes %2</source>
        <translation>BUG+1：除 %1 外每个空格都只有两个候选数：%1 填入 %2</translation>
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
        <translation>%1：枢纽 %2，两翼 %3 和 %4</translation>
    </message>
    <message>
        <source>W-Wing: %1 and %2 hold %3, joined by %4 on %5 in %6</source>
        <translation>W-Wing：%1 和 %2 含 %3，经 %6 中 %5 上的 %4 相连</translation>
    </message>
    <message>
        <source>remote pair: %1 alternate along %2</source>
        <translation>远程数对：%1 沿 %2 交替</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>极难</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Gridwinkle 3000</source>
        <comment>the window&apos;s title</comment>
        <translation>Gridwinkle 3000</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>menu</comment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>start a new board</comment>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Think</source>
        <comment>let the program apply logic to the board</comment>
        <translation>推理(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>menu item without access key</comment>
        <translation>打印</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Highlight Digit</source>
        <translation>高亮数字(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>取消高亮(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>show the next logical step</comment>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <comment>look for mistakes on the board</comment>
        <translation>检查(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>按键(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Gridwinkle</source>
        <translation>关于 Gridwinkle(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>About Gridwinkle</source>
        <translation>关于 Gridwinkle</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;Keeps the candidate marks of 9×9 number-placement puzzles and places digits by logic.&lt;/p&gt;&lt;p&gt;Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Gridwinkle %1&lt;/h3&gt;&lt;p&gt;记录 9×9 数独的候选数，并通过逻辑填入数字。&lt;/p&gt;&lt;p&gt;依据 GNU 通用公共许可证第 3 版或更高版本 (GPL-3.0-or-later) 授权。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>缩放 %1%</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>谜题(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>新谜题(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中等(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>困难(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>评级(&amp;R)</translation>
    </message>
    <message>
        <source>Making a new puzzle; Escape cancels</source>
        <translation>正在生成新谜题；按 Esc 取消</translation>
    </message>
    <message>
        <source>New puzzle cancelled</source>
        <translation>已取消生成新谜题</translation>
    </message>
    <message>
        <source>With colouring on in Preferences:
Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell
Ctrl+Alt+0: the next colour for the focus cell
Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell</source>
        <extracomment>Help → Keys, after the table of keys: the keys that colour, with colouring switched on.</extracomment>
        <translation>在首选项中开启着色时：
Ctrl+Alt+1 到 9：焦点格中该候选数换下一种颜色
Ctrl+Alt+0：焦点格换下一种颜色
右键或 Ctrl+单击：候选数换下一种颜色；按住 Shift 则为其所在格</translation>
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
        <translation>方向键：移动焦点格
1 到 9（主键盘或小键盘）：单击焦点格中该数字的候选数
Ctrl+1 到 9：双击该候选数，填入数字
Delete、Backspace：双击该格已填的数字，将其撤回
Alt+1 到 9：高亮该数字；再按同一键、Alt+0 或 Escape 取消高亮
Ctrl+H：显示下一步；Ctrl+Shift+H：执行下一步
生成新谜题或查找下一步时按 Esc：停止，盘面保持不变
Ctrl++ 或 Ctrl+=、Ctrl+-、Ctrl+0：放大、缩小、实际大小</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>专家(&amp;X)</translation>
    </message>
    <message>
        <source>Ex&amp;treme</source>
        <translation>极难(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Apply Hint</source>
        <comment>make the next logical step on the board</comment>
        <translation>应用提示(&amp;P)</translation>
    </message>
    <message>
        <source>Looking for the next step; Escape cancels</source>
        <translation>正在查找下一步；按 Esc 取消</translation>
    </message>
    <message>
        <source>Hint cancelled</source>
        <translation>已取消提示</translation>
    </message>
    <message>
        <source>Print &amp;Puzzles...</source>
        <translation>打印谜题(&amp;P)...</translation>
    </message>
    <message>
        <source>Read P&amp;icture...</source>
        <translation>从图片读取(&amp;I)...</translation>
    </message>
    <message>
        <source>Read Picture</source>
        <translation>从图片读取</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Reading the picture; Escape cancels</source>
        <translation>正在读取图片；按 Esc 取消</translation>
    </message>
    <message>
        <source>Reading the picture cancelled</source>
        <translation>已取消读取图片</translation>
    </message>
    <message>
        <source>No puzzle read from the picture</source>
        <translation>未从图片读取到谜题</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Printing failed: the printer could not be started.</source>
        <translation>打印失败：无法启动打印机。</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>打印失败。</translation>
    </message>
    <message>
        <source>Gridwinkle</source>
        <translation>Gridwinkle</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Reset Gridwinkle?</source>
        <translation>重置 Gridwinkle？</translation>
    </message>
    <message>
        <source>Exit Gridwinkle?</source>
        <translation>退出 Gridwinkle？</translation>
    </message>
    <message>
        <source>Print Gridwinkle</source>
        <translation>打印 Gridwinkle</translation>
    </message>
    <message>
        <source>Print small numbers?</source>
        <translation>打印候选数吗？</translation>
    </message>
    <message>
        <source>Export Gridwinkle</source>
        <translation>导出 Gridwinkle</translation>
    </message>
    <message>
        <source>Export small numbers?</source>
        <translation>导出候选数吗？</translation>
    </message>
    <message>
        <source>Something has gone horribly wrong</source>
        <translation>出大问题了</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: it holds no text.</source>
        <translation>剪贴板上没有谜题：其中没有文本。</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: its text is blank.</source>
        <translation>剪贴板上没有谜题：文本为空。</translation>
    </message>
    <message>
        <source>Export is not available here.</source>
        <translation>此处无法导出。</translation>
    </message>
    <message>
        <source>No default printer is set up, so nothing was printed.</source>
        <translation>未设置默认打印机，因此没有打印任何内容。</translation>
    </message>
    <message>
        <source>There is no puzzle on the clipboard: %1</source>
        <translation>剪贴板上没有谜题：%1</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>没有打印机</translation>
    </message>
    <message>
        <source>the kept board is damaged: %1</source>
        <translation>保存的盘面已损坏：%1</translation>
    </message>
    <message>
        <source>it is not a kept board</source>
        <translation>不是保存的盘面</translation>
    </message>
    <message>
        <source>its clock is missing</source>
        <translation>缺少计时</translation>
    </message>
    <message>
        <source>its colours are missing</source>
        <translation>缺少颜色</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>内容过长</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message numerus="yes">
        <source>%n givens read</source>
        <comment>%n given read</comment>
        <translation>
            <numerusform>读取了 %n 个提示数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells corrected</source>
        <comment>%n cell corrected</comment>
        <translation>
            <numerusform>修正了 %n 个格子</numerusform>
        </translation>
    </message>
    <message>
        <source>This build of Gridwinkle cannot read pictures.</source>
        <translation>此版本的 Gridwinkle 无法读取图片。</translation>
    </message>
    <message numerus="yes">
        <source>%n givens read.</source>
        <comment>%n given read.</comment>
        <translation>
            <numerusform>读取了 %n 个提示数。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells marked with ? may be misread: check them.</source>
        <comment>%n cell marked with ? may be misread: check them.</comment>
        <translation>
            <numerusform>标有 ? 的 %n 个格子可能读错了：请检查。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is not a picture, or it is damaged.</source>
        <translation>%1 不是图片，或已损坏。</translation>
    </message>
    <message>
        <source>%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels.</source>
        <translation>%1 太大或太小，无法读取：图片须在 50 × 50 像素到 1 亿像素之间。</translation>
    </message>
    <message>
        <source>No puzzle grid large enough to read was found in %1.</source>
        <translation>在 %1 中未找到足够大、可读取的谜题网格。</translation>
    </message>
    <message numerus="yes">
        <source>The picture holds %n other grids: the largest is read.</source>
        <comment>The picture holds %n other grid: the largest is read.</comment>
        <translation>
            <numerusform>图片中还有 %n 个其他网格：读取最大的一个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Read Picture</source>
        <translation>从图片读取</translation>
    </message>
    <message>
        <source>The grid in the picture</source>
        <translation>图片中的网格</translation>
    </message>
    <message>
        <source>To correct a cell, click it and type a digit, or Delete to empty it.</source>
        <translation>要修正格子，请点击它并输入数字，或按 Delete 清空。</translation>
    </message>
    <message>
        <source>&amp;Use This Puzzle</source>
        <translation>使用此谜题(&amp;U)</translation>
    </message>
    <message>
        <source>This puzzle has no solution: a digit may be misread.</source>
        <translation>此谜题无解：可能有数字读错了。</translation>
    </message>
    <message>
        <source>This puzzle has one solution.</source>
        <translation>此谜题有唯一解。</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: a given may be missing.</source>
        <translation>此谜题有多个解：可能缺少提示数。</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Show &amp;conflicts</source>
        <translation>显示冲突(&amp;C)</translation>
    </message>
    <message>
        <source>Cl&amp;ock</source>
        <translation>计时(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Reopen the last board at start</source>
        <translation>启动时重新打开上次的盘面(&amp;R)</translation>
    </message>
    <message>
        <source>Colour ca&amp;ndidates and cells with the right button or Ctrl+click</source>
        <translation>用右键或 Ctrl+单击为候选数和格子着色(&amp;N)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>语言(&amp;L):</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>语言将在下次启动时更改。</translation>
    </message>
</context>
<context>
    <name>PrintPuzzlesDialog</name>
    <message>
        <source>With an &amp;answers page at the end</source>
        <translation>在末尾附上答案页(&amp;A)</translation>
    </message>
    <message>
        <source>Print Puzzles</source>
        <translation>打印谜题</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>难度(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>数量(&amp;H)：</translation>
    </message>
    <message>
        <source>Per pa&amp;ge:</source>
        <translation>每页(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>保存 PDF(&amp;S)...</translation>
    </message>
    <message>
        <source>Making puzzles; Escape cancels</source>
        <translation>正在生成谜题；按 Escape 取消</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print Puzzles cancelled</source>
        <translation>已取消打印谜题</translation>
    </message>
    <message>
        <source>Save Puzzles as PDF</source>
        <translation>将谜题保存为 PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>The puzzles could not be printed</source>
        <translation>无法打印谜题</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>byte %1</source>
        <translation>字节 %1</translation>
    </message>
    <message>
        <source>a puzzle line is a single line, and this is a second one</source>
        <translation>单行格式的谜题只有一行，而这是第二行</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9 nor one of . 0 - * _</source>
        <translation>%1 既不是数字 1-9，也不是 . 0 - * _ 之一</translation>
    </message>
    <message>
        <source>an 82nd cell; a puzzle line holds 81</source>
        <translation>第 82 格；单行格式的谜题只有 81 格</translation>
    </message>
    <message>
        <source>the line ends after %1 cells; a puzzle line holds 81</source>
        <translation>这一行只有 %1 格就结束了；单行格式的谜题有 81 格</translation>
    </message>
    <message>
        <source>a tenth row; a grid has 9</source>
        <translation>第十行；网格只有 9 行</translation>
    </message>
    <message>
        <source>%1 is neither a digit 1-9, one of . 0 - * _ nor a border</source>
        <translation>%1 既不是数字 1-9，也不是 . 0 - * _ 之一，也不是边框</translation>
    </message>
    <message>
        <source>a tenth cell; a grid row holds 9</source>
        <translation>第十格；网格的一行只有 9 格</translation>
    </message>
    <message>
        <source>the row ends after %1 cells; a grid row holds 9</source>
        <translation>这一行只有 %1 格就结束了；网格的一行有 9 格</translation>
    </message>
    <message>
        <source>the grid ends after %1 rows; it needs 9</source>
        <translation>网格只有 %1 行就结束了；需要 9 行</translation>
    </message>
    <message>
        <source>a 730th character; a candidate string holds 729</source>
        <translation>第 730 个字符；候选数字符串只有 729 个字符</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor &apos;.&apos;</source>
        <translation>%1 既不是数字，也不是“.”</translation>
    </message>
    <message>
        <source>%1 stands in place %2 of %3, which holds %2 or a blank</source>
        <translation>%1 位于 %3 的第 %2 位，该位置只能是 %2 或空白</translation>
    </message>
    <message>
        <source>the text ends after %1 characters; a candidate string holds 729</source>
        <translation>文本只有 %1 个字符就结束了；候选数字符串有 729 个字符</translation>
    </message>
    <message>
        <source>an 82nd cell; a pencil-mark grid holds 81</source>
        <translation>第 82 格；候选数网格只有 81 格</translation>
    </message>
    <message>
        <source>&apos;0&apos; stands alone, for a cell without candidates</source>
        <translation>“0”须单独出现，表示没有候选数的格子</translation>
    </message>
    <message>
        <source>%1 is neither a digit nor a border</source>
        <translation>%1 既不是数字，也不是边框</translation>
    </message>
    <message>
        <source>digit %1 twice in the group of %2</source>
        <translation>数字 %1 在 %2 的组中出现了两次</translation>
    </message>
    <message>
        <source>the grid ends after %1 cells; a pencil-mark grid holds 81</source>
        <translation>网格只有 %1 格就结束了；候选数网格有 81 格</translation>
    </message>
    <message>
        <source>not a puzzle in any format; as a %1: %2</source>
        <translation>不是任何格式的谜题；按“%1”格式：%2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>a puzzle runs past %1 KiB, more than any format takes</source>
        <translation>谜题超过了 %1 KiB，比任何格式所需的都长</translation>
    </message>
    <message>
        <source>there is no puzzle here</source>
        <translation>这里没有谜题</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 绘图 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Include my &amp;colours</source>
        <translation>包含我的颜色(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Rate</name>
    <message numerus="yes">
        <source>%n hidden singles</source>
        <comment>%n hidden single</comment>
        <translation>
            <numerusform>%n 个隐性唯一数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n naked singles</source>
        <comment>%n naked single</comment>
        <translation>
            <numerusform>%n 个显性唯一数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subsets</source>
        <comment>%n subset</comment>
        <translation>
            <numerusform>%n 个数组</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n 次试探</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadGrid</name>
    <message>
        <source>The puzzle as read</source>
        <translation>读取到的谜题</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>极难</translation>
    </message>
    <message>
        <source>%1 · seed %2 · %3</source>
        <extracomment>Under each printed puzzle: its level, then the seed and number that make it again.</extracomment>
        <translation>%1 · 种子 %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles</source>
        <comment>%n puzzle</comment>
        <translation>
            <numerusform>%n 道谜题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <comment>%n page</comment>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>已将 %1 打印在 %2 上</translation>
    </message>
    <message>
        <source>Saved %1: %2 on %3</source>
        <translation>已保存 %1：%2，共 %3</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1; %2</source>
        <comment>two sentences told one after the other in the status line</comment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>The board is copied</source>
        <translation>已复制盘面</translation>
    </message>
    <message>
        <source>A board is pasted</source>
        <translation>已粘贴盘面</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>已导出 %1</translation>
    </message>
    <message>
        <source>Mark %1 taken out of %2</source>
        <translation>已从 %2 删除候选数 %1</translation>
    </message>
    <message>
        <source>Mark %1 put back in %2</source>
        <translation>已在 %2 恢复候选数 %1</translation>
    </message>
    <message>
        <source>%1 placed in %2</source>
        <translation>已在 %2 填入 %1</translation>
    </message>
    <message>
        <source>%1 taken back from %2</source>
        <translation>已撤回 %2 的 %1</translation>
    </message>
    <message>
        <source>The last change is undone</source>
        <translation>已撤销上一次更改</translation>
    </message>
    <message>
        <source>The board is reset</source>
        <translation>盘面已重置</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Printed the board</source>
        <translation>已打印盘面</translation>
    </message>
    <message>
        <source>Printed the board without its marks</source>
        <translation>已打印盘面（不含候选数）</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>无高亮</translation>
    </message>
    <message>
        <source>Digit %1: placed in %2 cells, shown by %3 marks</source>
        <translation>数字 %1：已填 %2 格，候选数 %3 个</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is inconsistent.</source>
        <translation>推理：填入 %1，删除 %2，进行 %3；盘面出现矛盾。</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; the board is solved.</source>
        <translation>推理：填入 %1，删除 %2，进行 %3；盘面已解出。</translation>
    </message>
    <message>
        <source>Think placed %1, removed %2 and made %3; Think is stuck with %4 of 81 cells solved.</source>
        <translation>推理：填入 %1，删除 %2，进行 %3；已解 %4/81 格，无法继续。</translation>
    </message>
    <message>
        <source>Grade none: the placed digits have no solution</source>
        <translation>无等级：已填数字无解</translation>
    </message>
    <message>
        <source>Grade several: the placed digits have more than one solution</source>
        <translation>无等级：已填数字有多个解</translation>
    </message>
    <message>
        <source>Grade %1: %2, %3, %4, %5</source>
        <translation>等级 %1：%2，%3，%4，%5</translation>
    </message>
    <message numerus="yes">
        <source>%n digits</source>
        <comment>%n digit</comment>
        <translation>
            <numerusform>%n 个数字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <comment>%n mark</comment>
        <translation>
            <numerusform>%n 个候选数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <comment>%n trial</comment>
        <translation>
            <numerusform>%n 次试填</numerusform>
        </translation>
    </message>
    <message>
        <source>Hint applied: %1</source>
        <translation>已应用提示：%1</translation>
    </message>
    <message>
        <source>New easy puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>新的简单谜题：分数 %1，最难技巧 %2，提示数 %3</translation>
    </message>
    <message>
        <source>New medium puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>新的中等谜题：分数 %1，最难技巧 %2，提示数 %3</translation>
    </message>
    <message>
        <source>New hard puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>新的困难谜题：分数 %1，最难技巧 %2，提示数 %3</translation>
    </message>
    <message>
        <source>New expert puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>新的专家谜题：分数 %1，最难技巧 %2，提示数 %3</translation>
    </message>
    <message>
        <source>New extreme puzzle: score %1, hardest technique %2, %3 givens</source>
        <translation>新的极难谜题：分数 %1，最难技巧 %2，提示数 %3</translation>
    </message>
    <message>
        <source>level %1, score %2, hardest technique %3</source>
        <translation>难度 %1，分数 %2，最难技巧 %3</translation>
    </message>
    <message>
        <source>Puzzle read from the picture: %1, %2</source>
        <translation>已从图片读取谜题：%1，%2</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>hidden single</source>
        <translation>隐性唯一数</translation>
    </message>
    <message>
        <source>naked single</source>
        <translation>显性唯一数</translation>
    </message>
    <message>
        <source>locked candidates (pointing)</source>
        <translation>区块摒除（宫指向行列）</translation>
    </message>
    <message>
        <source>locked candidates (claiming)</source>
        <translation>区块摒除（行列占宫）</translation>
    </message>
    <message>
        <source>naked pair</source>
        <translation>显性数对</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>hidden pair</source>
        <translation>隐性数对</translation>
    </message>
    <message>
        <source>naked triple</source>
        <translation>显性三数组</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>hidden triple</source>
        <translation>隐性三数组</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>摩天楼</translation>
    </message>
    <message>
        <source>two-string kite</source>
        <translation>双线风筝</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>empty rectangle</source>
        <translation>空矩形</translation>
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
        <translation>唯一矩形</translation>
    </message>
    <message>
        <source>remote pair</source>
        <translation>远程数对</translation>
    </message>
    <message>
        <source>finned fish</source>
        <translation>鳍鱼</translation>
    </message>
    <message>
        <source>naked quadruple</source>
        <translation>显性四数组</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>hidden quadruple</source>
        <translation>隐性四数组</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>simple colours</source>
        <translation>简单染色</translation>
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
        <translation>交替推理链</translation>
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
        <translation>强制链</translation>
    </message>
    <message>
        <source>forcing net</source>
        <translation>强制网</translation>
    </message>
</context>
<context>
    <name>Think</name>
    <message>
        <source>%1: %2 shows nothing, not a digit</source>
        <translation>%1：%2 没有显示内容，不是数字</translation>
    </message>
    <message>
        <source>%1: %2 shows &apos;%3&apos;, not a digit</source>
        <translation>%1：%2 显示“%3”，不是数字</translation>
    </message>
    <message>
        <source>%1 holds %2 twice, in %3 and %4</source>
        <translation>%1 中 %2 出现两次，在 %3 和 %4</translation>
    </message>
    <message>
        <source>%1: %2 has no candidate left</source>
        <translation>%1：%2 没有剩余候选数</translation>
    </message>
    <message>
        <source>%1 = %2: hidden single, the only place for %2 in %3</source>
        <translation>%1 = %2：隐性唯一数，%3 中 %2 唯一的位置</translation>
    </message>
    <message>
        <source>%1 = %2: naked single, the last candidate of %1</source>
        <translation>%1 = %2：显性唯一数，%1 的最后一个候选数</translation>
    </message>
    <message>
        <source>%1 = %2: the trial of %3 met a contradiction</source>
        <translation>%1 = %2：试填 %3 导致矛盾</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): no contradiction</source>
        <translation>试填 %1 = %2（候选数 %3）：无矛盾</translation>
    </message>
    <message>
        <source>trial %1 = %2 (candidates %3): contradiction, %4</source>
        <translation>试填 %1 = %2（候选数 %3）：矛盾，%4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 (solved)</source>
        <translation>%1（已解）</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>naked pair %1 holds %2 in %3: removes %4</source>
        <translation>显性数对 %1 在 %3 中占据 %2：删除 %4</translation>
    </message>
    <message>
        <source>naked triple %1 holds %2 in %3: removes %4</source>
        <translation>显性三数组 %1 在 %3 中占据 %2：删除 %4</translation>
    </message>
    <message>
        <source>naked quadruple %1 holds %2 in %3: removes %4</source>
        <translation>显性四数组 %1 在 %3 中占据 %2：删除 %4</translation>
    </message>
    <message>
        <source>naked quintuple %1 holds %2 in %3: removes %4</source>
        <translation>显性五数组 %1 在 %3 中占据 %2：删除 %4</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>第 %1 宫</translation>
    </message>
    <message>
        <source>the consistency check failed</source>
        <translation>一致性检查失败</translation>
    </message>
</context>
</TS>
