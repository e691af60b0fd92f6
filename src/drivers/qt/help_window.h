// The help engine's window. A help file is Markdown text; the window opens on its index page: a
// link to every "## " topic, then the topics themselves.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTextBrowser>

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    HelpWindow(const QString& title, QWidget* owner);
    // Any bytes at all: what is not text shows as replacement characters.
    void showHelpText(const QByteArray& bytes);
    // The titles of the topics in the index, in order.
    QStringList topics() const { return topics_; }

private:
    QStringList topics_;
};

// The anchor a topic's heading carries and its index link points to.
QString TopicAnchor(int topic);
