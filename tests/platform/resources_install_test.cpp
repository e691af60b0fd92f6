// The installer's compiled scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resource_checks.h"
#include "resources/install_resources.h"

namespace {

TEST(InstallResources, EveryScriptParses) { ExpectEveryScriptParses(InstallEmbeddedResources()); }

TEST(InstallResources, EveryControlLiesInsideItsDialog) {
    ExpectEveryControlInsideItsDialog(InstallEmbeddedResources());
}

TEST(InstallResources, InstallDialogAsksForSourceAndDestination) {
    // The asserts here and below stop the test at a missing dialog or control, since the lines
    // after them dereference the pointer.
    const DialogTemplate* dialog = InstallResources().findDialog("install");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "QUORVIN v1.0 INSTALLATION PROGRAM");
    // The asserts in this loop also cover the uses of 202 and 200 after it, which read the text
    // without checking the pointer again.
    for (int id : {202, 200}) {
        ASSERT_NE(FindItem(*dialog, id), nullptr);
        EXPECT_EQ(FindItem(*dialog, id)->kind, ControlKind::Edit);
        // Typed text goes into the command line as typed, lower case included.
        EXPECT_EQ(FindItem(*dialog, id)->style & ES_UPPERCASE, 0u);
    }
    // These are the texts the fields open with: a bare drive letter for the source but a whole
    // path for the destination, although its label says drive.
    EXPECT_EQ(FindItem(*dialog, 202)->text, "A");
    EXPECT_EQ(FindItem(*dialog, 200)->text, "C:\\QUORVIN");
    ExpectLabelBeside(*dialog, "Source Drive:", 202);
    ExpectLabelBeside(*dialog, "Destination Drive:", 200);
    ASSERT_NE(FindItem(*dialog, 201), nullptr);
    EXPECT_EQ(FindItem(*dialog, 201)->text, "Begin Installation");
    EXPECT_TRUE(IsPushButton(*FindItem(*dialog, 201)));
    ASSERT_NE(FindItem(*dialog, 2), nullptr);
    EXPECT_EQ(FindItem(*dialog, 2)->text, "Cancel");
    EXPECT_TRUE(IsPushButton(*FindItem(*dialog, 2)));
}

TEST(InstallResources, MessageDialogShowsTheStepsInOrderAndOk) {
    const DialogTemplate* dialog = InstallResources().findDialog("Message");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "QUORVIN v1.0 INSTALLATION PROGRAM");
    // Static items are gathered in template order, so the comparison below fixes wording, order
    // and number alike: one extra label fails it. Controls of other kinds, such as the OK button,
    // are left out.
    std::vector<std::string> texts;
    for (const DialogItemTemplate& item : dialog->items) {
        if (item.kind == ControlKind::Static) texts.push_back(item.text);
    }
    // Six strings make up the text because the third step is split over two labels, the second
    // holding the rest of its sentence.
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "ADDING QUORVIN TO A PROGRAM GROUP:",
                  "By adding Quorvin to a program group, you can start the program by merely clicking on its icon.",
                  "1. Open the program group where you want to place Quorvin.",
                  "2. Choose the Program Manager, FILE menu, NEW.. option.",
                  "3. Add Item 'Quorvin' to the group, specifying Quorvin's path in",
                  "the command line (eg. 'C:\\QUORVIN\\QUORVIN.EXE').",
              }));
    const DialogItemTemplate* ok = FindItem(*dialog, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text, "OK");
    EXPECT_TRUE(IsPushButton(*ok));
}

TEST(InstallResources, CarryNoneOfThePlannersResources) {
    EXPECT_TRUE(InstallResources().menus.empty());
    EXPECT_TRUE(InstallResources().icons.empty());
    // A dialog name that is not in the set gives nullptr.
    EXPECT_EQ(InstallResources().findDialog("PRINTDLGBOX"), nullptr);
}

}  // namespace
