// The help engine's window. A help file is Markdown text; the window opens on its index page: a
// link to every "## " topic, then the topics themselves. It is titled by the file's "# " heading,
// and Back (Alt+Left, Backspace) returns to where a link was followed from.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTextBrowser>
#include <vector>

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    HelpWindow(const QString& title, QWidget* owner);
    // Any bytes at all: what is not text shows as replacement characters.
    void showHelpText(const QByteArray& bytes);
    // The titles of the topics in the index, in order.
    QStringList topics() const { return topics_; }
    // Back to the place the last link was followed from; false when there is none.
    bool goBack();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList topics_;
    QString fileName_;
    std::vector<int> history_;  // scroll positions links were followed from
};

// The anchor a topic's heading carries and its index link points to.
QString TopicAnchor(int topic);
