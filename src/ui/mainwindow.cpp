// The main window: the board's view under the Game menu, each command forwarded to the core.
#include "ui/mainwindow.h"

#include "ui/boardview.h"
#include "ui/qtplatform.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>

MainWindow::MainWindow(gw::Platform* platform, QWidget* parent)
    : QMainWindow(parent),
      ownPlatform_(platform ? nullptr : std::make_unique<QtPlatform>(this)),
      game_(platform ? *platform : *ownPlatform_),
      view_(new BoardView(game_, this)) {
    if (ownPlatform_) ownPlatform_->setView(view_);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Gridwinkle 3000"));
    setCentralWidget(view_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Menu and items carry the names the program knows them by, so they can be found.
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Game"));
    menu->setObjectName(QStringLiteral("GameMenu"));
    undoAction_ = addCommand(menu, "UndoMenu", QStringLiteral("&Undo"), Qt::CTRL | Qt::Key_Z, [this] { game_.undoCommand(); });
    addCommand(menu, "ResetMenu", QStringLiteral("&Reset"), {}, [this] { game_.resetCommand(); });
    addCommand(menu, "ThinkMenu", QStringLiteral("&Think"), {}, [this] { game_.thinkCommand(); });
    addCommand(menu, "OpenMenu", QStringLiteral("&Open"), Qt::CTRL | Qt::Key_O, [this] { game_.openCommand(); });
    addCommand(menu, "SaveMenu", QStringLiteral("&Save"), Qt::CTRL | Qt::Key_S, [this] { game_.saveCommand(); });
    addCommand(menu, "PrintMenu", QStringLiteral("Print"), {}, [this] { game_.printCommand(); });
    addCommand(menu, "ExitMenu", QStringLiteral("E&xit"), Qt::CTRL | Qt::Key_X, [this] { game_.exitCommand(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    addCommand(edit, "CopyMenu", QStringLiteral("&Copy"), Qt::CTRL | Qt::Key_C, [this] { game_.copyCommand(); });
    addCommand(edit, "PasteMenu", QStringLiteral("&Paste"), Qt::CTRL | Qt::Key_V, [this] { game_.pasteCommand(); });
    addCommand(edit, "ExportMenu", QStringLiteral("&Export..."), {}, [this] { game_.exportCommand(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addAction(QStringLiteral("&About Gridwinkle"), this, &MainWindow::showAbout)
        ->setObjectName(QStringLiteral("AboutMenu"));
    help->addAction(QStringLiteral("About &Qt"), qApp, &QApplication::aboutQt)->setObjectName(QStringLiteral("AboutQtMenu"));

    connect(view_, &BoardView::markClicked, this, [this](int m) {
        game_.toggleMark(gw::Index(m));
        showState();
    });
    connect(view_, &BoardView::markDoubleClicked, this, [this](int m) {
        game_.placeMark(gw::Index(m));
        showState();
    });
    connect(view_, &BoardView::bigDoubleClicked, this, [this](int k) {
        game_.unplaceCell(gw::Index(k));
        showState();
    });
    showState();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                std::function<void()> command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        command();
        showState();
    });
    return action;
}

void MainWindow::openFile(const QString& path) {
    game_.openFile(QDir::toNativeSeparators(path).toStdString());
    showState();
}

void MainWindow::showAbout() {
    QMessageBox::about(this, QStringLiteral("About Gridwinkle"),
                       QStringLiteral("<h3>Gridwinkle %1</h3>"
                                      "<p>Keeps the candidate marks of 9×9 number-placement puzzles and "
                                      "places digits by logic.</p>"
                                      "<p>Licensed under the GNU General Public License, version 3 or later "
                                      "(GPL-3.0-or-later).</p>")
                           .arg(QString::fromUtf8(gw::kVersion.data(), qsizetype(gw::kVersion.size()))));
}

void MainWindow::showState() {
    undoAction_->setEnabled(game_.undoEnabled);
    view_->update();
}
