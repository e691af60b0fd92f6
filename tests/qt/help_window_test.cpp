#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <random>

#include "drivers/qt/help_window.h"
#include "qt/desktop_run.h"
#include "support/working_directory.h"

namespace {

const char* const kHelp = "# Planner Help\n\nChoose a topic.\n\n## Getting started\n\nFirst steps.\n\n"
                          "```\n## not a topic\n```\n\n## User > New\n\nMaking a *profile*.\n";

// The anchors set on the document's text, in order.
QStringList AnchorNames(const QTextDocument& doc) {
    QStringList names;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            names += it.fragment().charFormat().anchorNames();
        }
    }
    return names;
}

QStringList Links(const QTextDocument& doc) {
    QStringList links;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty()) {
                links += it.fragment().text() + " -> " + href;
            }
        }
    }
    return links;
}

TEST(HelpWindow, IndexPageLinksEveryTopicHeadingToItsAnchor) {
    TestApplication();
    HelpWindow help("diethelp.hlp", nullptr);
    help.showHelpText(kHelp);
    EXPECT_EQ(help.topics(), (QStringList{"Getting started", "User > New"}));
    EXPECT_EQ(Links(*help.document()),
              (QStringList{"Getting started -> #" + TopicAnchor(0), "User > New -> #" + TopicAnchor(1)}));
    EXPECT_EQ(AnchorNames(*help.document()), (QStringList{TopicAnchor(0), TopicAnchor(1)}));
    // The index comes first, the text after it.
    EXPECT_TRUE(help.document()->begin().text().startsWith("Getting started"));
    EXPECT_TRUE(help.toPlainText().contains("Making a profile."));
}

TEST(HelpWindow, GarbageShowsWhatTextItCanWithoutTopics) {
    TestApplication();
    std::mt19937 random(1234);
    QByteArray garbage;
    for (int i = 0; i < 20000; ++i) {
        garbage.append(static_cast<char>(random() & 0xFF));
    }
    garbage.append("\n## Last words\n");
    HelpWindow help("diethelp.hlp", nullptr);
    help.showHelpText(garbage);
    EXPECT_FALSE(help.toPlainText().isEmpty());
    help.showHelpText(QByteArray());
    EXPECT_TRUE(help.topics().isEmpty());
}

TEST(HelpWindow, DriverOpensTheFileOfTheWorkingDirectoryAndClosesIt) {
    DesktopRun desktop;
    WorkingDirectory directory;
    WorkingDirectory::Write("diethelp.hlp", kHelp);
    QtDriver& driver = desktop.driver();
    driver.showHelp(HWND(), "DIETHELP.HLP", HELP_INDEX);
    HelpWindow* help = driver.helpWindow("diethelp.hlp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->topics().size(), 2);
    driver.closeHelp("diethelp.hlp");
    EXPECT_EQ(driver.helpWindow("diethelp.hlp"), nullptr);
}

}  // namespace
