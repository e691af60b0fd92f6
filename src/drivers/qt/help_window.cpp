/*
 * Renders Markdown in a text browser and puts a linked index in front of it. showHelpText() gives
 * each second-level heading a numbered anchor, then builds the index from the same numbers, so
 * links and headings agree. Clicked links push the scroll position on a stack that goBack() pops;
 * loading another text empties it.
 */
#include "drivers/qt/help_window.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Topics count from 0 and anchors from 1: topic 0 is "topic-1".
QString TopicAnchor(int topic) { return QStringLiteral("topic-%1").arg(topic + 1); }

HelpWindow::HelpWindow(const QString& title, QWidget* owner) : QTextBrowser(owner) {
    setWindowFlag(Qt::Window);
    fileName_ = title;
    setWindowTitle(title);
    setOpenLinks(true);
    setOpenExternalLinks(false);
    resize(640, 480);
    // The signal comes before the browser jumps, so the bar still holds the position being left.
    connect(this, &QTextBrowser::anchorClicked, this, [this] { history_.push_back(verticalScrollBar()->value()); });
}

bool HelpWindow::goBack() {
    if (history_.empty()) {
        return false;
    }
    verticalScrollBar()->setValue(history_.back());
    history_.pop_back();
    return true;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    bool back = (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) ||
                (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier);
    // The keys are consumed even with nothing to go back to, so QTextBrowser's own history never
    // sees them.
    if (back) {
        goBack();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpWindow::showHelpText(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    text.replace(QChar(u'\0'), QChar::ReplacementCharacter);
    QTextDocument* doc = document();
    doc->setMarkdown(text);

    topics_.clear();
    history_.clear();
    QString title = fileName_;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // A title still equal to fileName_ means no heading has been taken yet, so later ones do
        // not replace the first.
        if (block.blockFormat().headingLevel() == 1 && title == fileName_) {
            title = block.text();
        }
        if (block.blockFormat().headingLevel() != 2) {
            continue;
        }
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        // The size before the append is this topic's own index.
        anchor.setAnchorNames({TopicAnchor(static_cast<int>(topics_.size()))});
        cursor.mergeCharFormat(anchor);
        topics_.append(block.text());
    }

    QString index;
    for (int topic = 0; topic < topics_.size(); ++topic) {
        index +=
            QStringLiteral("<p><a href=\"#%1\">%2</a></p>").arg(TopicAnchor(topic), topics_[topic].toHtmlEscaped());
    }
    if (!index.isEmpty()) {
        QTextCursor start(doc);
        start.movePosition(QTextCursor::Start);
        // Opens an empty block ahead of the text, so the index does not run into the document's
        // first block.
        start.insertBlock();
        start.movePosition(QTextCursor::Start);
        start.insertHtml(index + QStringLiteral("<hr/>"));
    }
    moveCursor(QTextCursor::Start);
    setWindowTitle(title);
}
