/*
 * Tests the help window from two sides. Some tests hand raw help text to a HelpWindow and read
 * back its topics, document, title and scroll position; others go through QtDriver, which opens,
 * finds and closes help by file name. The document helpers walk a QTextDocument fragment by
 * fragment and turn its anchors and links into lists that can be compared whole. The driver tests
 * write their help files into a WorkingDirectory first, and the cascading test also runs a small
 * window program, because it needs an owner window.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <random>

#include "drivers/qt/help_window.h"
#include "platform/windows.h"
#include "qt/desktop_run.h"
#include "support/working_directory.h"

namespace {

// The fenced "## not a topic" must stay out of the topics although it looks like a heading, and
// the ">" in the second topic is a character that HTML would need escaped. The expected topics are
// therefore exactly two.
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

// Gives one "text -> href" entry per fragment. A fragment ends where the character format changes,
// so a link whose text changed format halfway would show up as two entries and fail the
// comparison.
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
    // Comparing the whole list also proves that the index links carry no anchor names of their own
    // and that no heading's anchor is set twice.
    EXPECT_EQ(AnchorNames(*help.document()), (QStringList{TopicAnchor(0), TopicAnchor(1)}));
    // The index comes first, the text after it.
    EXPECT_TRUE(help.document()->begin().text().startsWith("Getting started"));
    // The asterisks around "profile" have become formatting, so the plain text no longer has them.
    EXPECT_TRUE(help.toPlainText().contains("Making a profile."));
}

TEST(HelpWindow, TitledByTheFilesHeadingElseItsName) {
    TestApplication();
    HelpWindow help("diethelp.hlp", nullptr);
    help.showHelpText(kHelp);
    EXPECT_EQ(help.windowTitle(), "Planner Help");
    // The same window is reused on purpose: the title has to fall back to the file name and not
    // keep the heading of the text before.
    help.showHelpText("no heading at all\n");
    EXPECT_EQ(help.windowTitle(), "diethelp.hlp");
}

// A long help text, so that following a topic's link scrolls.
TEST(HelpWindow, BackReturnsToWhereTheLinkWasFollowedFrom) {
    TestApplication();
    QByteArray text = "# Planner Help\n\n";
    for (int topic = 0; topic < 30; ++topic) {
        // Each topic gets 400 times "word ", 2000 characters, so thirty of them are far taller
        // than the 300 pixel window.
        text += "## Topic " + QByteArray::number(topic) + "\n\n" + QByteArray(400, 'w').replace('w', "word ") + "\n\n";
    }
    HelpWindow help("diethelp.hlp", nullptr);
    help.resize(400, 300);
    help.show();
    help.showHelpText(text);
    EXPECT_FALSE(help.goBack());
    int index = help.verticalScrollBar()->value();
    // The signal is sent before the scroll, while the bar still has the position that going back
    // must restore.
    emit help.anchorClicked(QUrl("#" + TopicAnchor(25)));
    help.scrollToAnchor(TopicAnchor(25));
    // Without real movement here, the comparison after Alt+Left would pass even if going back did
    // nothing.
    ASSERT_GT(help.verticalScrollBar()->value(), index);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    QCoreApplication::sendEvent(&help, &back);
    EXPECT_EQ(help.verticalScrollBar()->value(), index);
    // The one followed link has been used up by the key, so there is nothing further to go back
    // to.
    EXPECT_FALSE(help.goBack());
}

TEST(HelpWindow, GarbageShowsWhatTextItCanWithoutTopics) {
    TestApplication();
    // The fixed seed gives the same 20000 bytes on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    QByteArray garbage;
    for (int i = 0; i < 20000; ++i) {
        garbage.append(static_cast<char>(random() & 0xFF));
    }
    garbage.append("\n## Last words\n");
    HelpWindow help("diethelp.hlp", nullptr);
    help.showHelpText(garbage);
    EXPECT_FALSE(help.toPlainText().isEmpty());
    // Shown after the garbage, so topics left over from the earlier text would be caught as well.
    help.showHelpText(QByteArray());
    EXPECT_TRUE(help.topics().isEmpty());
}

TEST(HelpWindow, DriverOpensTheFileOfTheWorkingDirectoryAndClosesIt) {
    DesktopRun desktop;
    WorkingDirectory directory;
    WorkingDirectory::Write("diethelp.hlp", kHelp);
    QtDriver& driver = desktop.driver();
    // Asked for in capitals but written, looked up and closed in lower case: the letter case of
    // the name must not matter.
    driver.showHelp(HWND(), "DIETHELP.HLP", HELP_INDEX);
    HelpWindow* help = driver.helpWindow("diethelp.hlp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->topics().size(), 2);
    // The pointer in help must not be used after this call.
    driver.closeHelp("diethelp.hlp");
    EXPECT_EQ(driver.helpWindow("diethelp.hlp"), nullptr);
}

// Using Help opened from a help-owning window lies beside the index, not exactly over it.
TEST(HelpWindow, ASecondHelpFileOpensCascadedFromTheFirst) {
    DesktopRun desktop;
    WorkingDirectory directory;
    WorkingDirectory::Write("diethelp.hlp", kHelp);
    WorkingDirectory::Write("winhelp.hlp", "# Using Help\n\n## The index\n\nLinks.\n");
    QtDriver& driver = desktop.driver();
    HWND owner;
    // The step is only queued here. It runs during run() below, once the program has made its
    // window, which is why MainWindow() can be asked for the owner.
    desktop.then([&] {
        owner = MainWindow();
        driver.showHelp(owner, "diethelp.hlp", HELP_INDEX);
        driver.showHelp(owner, "winhelp.hlp", HELP_INDEX);
        HelpWindow* index = driver.helpWindow("diethelp.hlp");
        HelpWindow* usingHelp = driver.helpWindow("winhelp.hlp");
        ASSERT_NE(index, nullptr);
        ASSERT_NE(usingHelp, nullptr);
        EXPECT_EQ(usingHelp->windowTitle(), "Using Help");
        EXPECT_NE(usingHelp->pos(), index->pos());
        // Closing the owner leads to WM_DESTROY and so to the quit message; without it the
        // program's loop would not end and run() would not return.
        driver.windowWidget(owner)->close();
    });
    desktop.run(ParsedResources(""), [](HINSTANCE instance, HINSTANCE, const std::string&, int show) {
        WNDCLASS wc;
        wc.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_DESTROY) PostQuitMessage(0);
            return DefWindowProc(window, message, wParam, lParam);
        };
        wc.hInstance = instance;
        wc.lpszClassName = "HelpOwner";
        RegisterClass(wc);
        HWND window = CreateWindow("HelpOwner", "Owner", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                   HWND(), HMENU(), instance);
        ShowWindow(window, show);
        MSG msg;
        while (GetMessage(&msg, HWND(), 0, 0)) DispatchMessage(&msg);
        return 0;
    });
}

}  // namespace
