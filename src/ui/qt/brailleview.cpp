// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/brailleview.h"

#include "plot/plotreading.h"
#include "ui/braillelines.h"
#include "ui/qt/tracekeys.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A window of its own, with a title bar and its close box.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowCloseButtonHint;
constexpr QSize ViewSize{560, 260};
// Between the program's window and the view.
constexpr int Gap = 8;
// The Braille cells large enough to tell apart on the screen, for a sighted
// teacher beside the student.
constexpr qreal CellPoints = 16;

const char* const Title = "点字で読む";
const char* const TextName = "グラフの説明の点字";
const char* const TextDescription =
    "グラフの式（両方の形）、形と頂点と軸、軸との交点、最大値と最小値、"
    "トレース点の座標を、1 行に 1 文ずつ日本語の点字で表示しています。"
    "点字ディスプレイで読めます。Esc キーでグラフに戻ります。";

}  // namespace

BrailleView::BrailleView(const PlotRecord& record, const TraceKeys& trace, QWidget* plot)
    : QWidget(nullptr, WindowFlags),
      record_(record),
      trace_(trace),
      plot_(plot),
      text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("brailleView"));
    setWindowTitle(QString::fromUtf8(Title));
    setAccessibleName(QString::fromUtf8(Title));
    resize(ViewSize);

    text_->setObjectName(QStringLiteral("brailleText"));
    text_->setReadOnly(true);
    // Read-only, but with a caret the student moves line by line, which a
    // screen reader follows on the Braille display.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setAccessibleName(QString::fromUtf8(TextName));
    text_->setAccessibleDescription(QString::fromUtf8(TextDescription));
    QFont font = text_->font();
    font.setPointSizeF(CellPoints);
    text_->setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);

    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    refresh();
}

QString BrailleView::text() const { return text_->toPlainText(); }

void BrailleView::open()
{
    if (!placed_)
        placeBesidePlotWindow();
    placed_ = true;
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
}

void BrailleView::refresh()
{
    std::vector<std::string> readings = plotReadings(record_);
    readings.push_back(trace_.pointReading());
    QStringList lines;
    for (const std::string& line : brailleLines(readings))
        lines << QString::fromStdString(line);
    const QString text = lines.join(QLatin1Char('\n'));
    if (text == text_->toPlainText())
        return;
    // The caret stays on its line (or the last one, where there are fewer),
    // at its start, where a Braille display shows the line from its start.
    const int line = text_->textCursor().blockNumber();
    text_->setPlainText(text);
    const int last = text_->document()->blockCount() - 1;
    QTextCursor cursor(text_->document()->findBlockByNumber(std::min(line, last)));
    text_->setTextCursor(cursor);
}

void BrailleView::copyToClipboard() { QGuiApplication::clipboard()->setText(text()); }

void BrailleView::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (QWidget* window = plot_->window()) {
        window->activateWindow();
        window->raise();
    }
    plot_->setFocus(Qt::OtherFocusReason);
}

// To the right of the plot window's frame, its top at that window's, and
// kept above it as its dialog; the window manager moves it where that is
// off the screen.
void BrailleView::placeBesidePlotWindow()
{
    QWidget* window = plot_->window();
    move(window->frameGeometry().topRight() + QPoint(Gap, 0));
    winId();
    if (windowHandle() && window->windowHandle())
        windowHandle()->setTransientParent(window->windowHandle());
}
