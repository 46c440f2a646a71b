// The Qt back ends of the platform helpers and the pasteboard on a real X
// display: message box answers, the save dialog's extension, and what the
// clipboard gives for widgets and for text.

#include "platform/os/Platform.h"
#include "shell/qt/QtPasteboard.h"
#include "shell/qt/QtPlatformUi.h"
#include "tests/qt/GuiSupport.h"
#include "widgets/Pasteboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

using namespace Vantel;
using GuiTest::WaitFor;

namespace
{
    // Puts the Qt back ends in place around each test, so the tests can call the same free
    // functions as the program, such as MessageBox and ReadTextFromPasteboard. Calls that block
    // are answered from outside by a script that AnswerLater starts beforehand.
    class QtDesktop : public ::testing::Test
    {
    protected:
        // Runs once for each suite built on this fixture, so StartApplication can be called more
        // than once in one process.
        static void SetUpTestSuite() { GuiTest::StartApplication(); }

        void SetUp() override
        {
            if (!GuiTest::HasDisplay())
                GTEST_SKIP() << "no display";
            previous_ = SetPlatformUi(&ui_);
            SetPasteboard(&pasteboard_);
        }

        void TearDown() override
        {
            // Both installed pointers lead to members of this fixture, so they are taken back
            // before it is destroyed. The platform UI returns to what SetUp replaced, the
            // pasteboard to null.
            SetPasteboard(nullptr);
            SetPlatformUi(previous_);
        }

        // Once a window with that title shows, focuses it and types the keys
        // (run while the box or dialog blocks in its own event loop). Tried
        // again while the window is still being set up.
        static void AnswerLater(const QString& title, const QStringList& keys)
        {
            // Makes up to 100 attempts with 0.1 s between them, so it keeps looking for at least
            // ten seconds before it gives up with exit code 1. The 0.3 s pause lies between
            // getting the focus and the first key.
            const QString script = QStringLiteral(
                "for i in $(seq 100); do "
                "  w=$(xdotool search --onlyvisible --name \"$0\" | head -n 1); "
                "  if [ -n \"$w\" ] && xdotool windowfocus --sync \"$w\" 2>/dev/null; then "
                "    sleep 0.3; xdotool key --delay 100 \"$@\"; exit 0; "
                "  fi; sleep 0.1; "
                "done; exit 1");
            // After bash -c and the script, the next argument becomes $0 and the rest become "$@",
            // so the title must come before the keys.
            QStringList args{"-c", script, title};
            args << keys;
            // Call AnswerLater before the blocking call: the timer fires inside the event loop
            // which that call runs. The arguments are captured by value because this function has
            // returned by then.
            QTimer::singleShot(50, [args] { QProcess::startDetached("bash", args); });
        }

        QtPlatformUi ui_;
        QtPasteboard pasteboard_;
        PlatformUi* previous_ = nullptr;
    };

    struct BoxCase
    {
        // Used twice, in the window title ("Box OkReturn") and as the suffix of the test's name,
        // so it must be unique in the table and hold only characters that gtest accepts in names.
        const char* name;
        int kind;
        // Key names for xdotool, separated by single spaces: "Tab Tab space" becomes three key
        // presses.
        const char* keys;
        int answer;
    };

    class QtMessageBox : public QtDesktop, public ::testing::WithParamInterface<BoxCase>
    {};

    TEST_P(QtMessageBox, AnswersWithTheButtonPressedOrTheSafeAnswer)
    {
        const BoxCase& c = GetParam();
        const QString title = QString("Box %1").arg(c.name);
        AnswerLater(title, QString(c.keys).split(' '));
        // Blocks until the script has answered. The title carries the case's name, so the script
        // looks for this case's own box.
        EXPECT_EQ(MessageBox(nullptr, title.toStdString(), "Text", c.kind), c.answer);
        EXPECT_EQ(GetModalDepth(), 0);
    }

    // Escape gives No where the box has no Cancel button, and Cancel where it has one.
    INSTANTIATE_TEST_SUITE_P(
        Table, QtMessageBox,
        ::testing::Values(BoxCase{"OkReturn", MessageBoxKind::Ok, "Return", MessageBoxResult::Ok},
                          BoxCase{"YesNoYes", MessageBoxKind::YesNo, "alt+y", MessageBoxResult::Yes},
                          BoxCase{"YesNoNo", MessageBoxKind::YesNo, "alt+n", MessageBoxResult::No},
                          // Escape closes without a button: never Yes.
                          BoxCase{"YesNoEscape", MessageBoxKind::YesNo, "Escape", MessageBoxResult::No},
                          BoxCase{"ThreeNo", MessageBoxKind::YesNoCancel, "alt+n", MessageBoxResult::No},
                          BoxCase{"ThreeCancel", MessageBoxKind::YesNoCancel, "Tab Tab space", MessageBoxResult::Cancel},
                          BoxCase{"ThreeEscape", MessageBoxKind::YesNoCancel, "Escape", MessageBoxResult::Cancel}),
        [](const auto& info) { return std::string(info.param.name); });

    TEST_F(QtDesktop, SaveDialogAppendsTheProjectExtension)
    {
        QTemporaryDir folder;
        FileDialogOptions options;
        options.Title = "Save Project Test";
        options.Folder = folder.path().toStdString();
        options.DefaultExtension = "plt";
        options.AddFilter(".plt", "Vantel Project File");
        // The ctrl+a selects whatever name the dialog proposes, so the typed letters replace it.
        // Only "show" is typed; the ".plt" expected below has to come from DefaultExtension.
        AnswerLater("Save Project Test", {"ctrl+a", "s", "h", "o", "w", "Return"});
        std::string path;
        ASSERT_TRUE(ShowSaveDialog(nullptr, options, path));
        EXPECT_EQ(std::filesystem::path(path), std::filesystem::path(folder.path().toStdString()) / "show.plt");
    }

    TEST_F(QtDesktop, CancelledOpenDialogGivesNoPath)
    {
        FileDialogOptions options;
        options.Title = "Open Project Test";
        options.AddFilter(".plt", "Vantel Project File");
        AnswerLater("Open Project Test", {"Escape"});
        // A value that no dialog would return, to show that cancelling leaves the output argument
        // as it was and does not clear it.
        std::string path = "unchanged";
        EXPECT_FALSE(ShowOpenDialog(nullptr, options, path));
        EXPECT_EQ(path, "unchanged");
    }

    // Checks both directions, since a write of either kind must remove the other: after widgets
    // the text reads as empty, and after text the widgets do.
    TEST_F(QtDesktop, WidgetsAndTextReplaceEachOther)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        WriteTextToPasteboard("some text");
        WriteWidgetsToPasteboard(R"({"children":[]})");
        EXPECT_EQ(ReadWidgetsFromPasteboard(), R"({"children":[]})");
        EXPECT_EQ(ReadTextFromPasteboard(), "");
        // Other applications see no text in a widget copy.
        EXPECT_FALSE(clipboard->mimeData()->hasText());
        // Looks at the system clipboard itself, past the pasteboard functions, to see the format
        // under which widgets are offered.
        EXPECT_TRUE(clipboard->mimeData()->hasFormat(QtPasteboard::WidgetsMimeType));

        WriteTextToPasteboard("plain");
        EXPECT_EQ(ReadTextFromPasteboard(), "plain");
        EXPECT_EQ(ReadWidgetsFromPasteboard(), "");
        EXPECT_EQ(clipboard->text(), "plain");
    }

    struct TextCase
    {
        const char* name;
        const char* utf8;     // as another application puts it on the clipboard
        const char* readBack; // what the on-screen keyboard pastes
    };

    class QtClipboardText : public QtDesktop, public ::testing::WithParamInterface<TextCase>
    {};

    TEST_P(QtClipboardText, OtherApplicationsTextIsReadAsAsciiAndNeverAsWidgets)
    {
        const TextCase& c = GetParam();
        // Goes straight to the system clipboard and not through WriteTextToPasteboard, as a copy
        // made elsewhere would.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.utf8));
        EXPECT_EQ(ReadTextFromPasteboard(), c.readBack);
        EXPECT_EQ(ReadWidgetsFromPasteboard(), "");
    }

    INSTANTIATE_TEST_SUITE_P(Table, QtClipboardText,
                             ::testing::Values(TextCase{"Ascii", "hello", "hello"},
                                               // One '?' per code point, not per byte.
                                               TextCase{"Umlauts",
                                                        "Gr\xc3\xbc\xc3\x9f"
                                                        "e",
                                                        "Gr??e"},
                                               TextCase{"OutsideBasicPlane",
                                                        "a\xf0\x9f\x98\x80"
                                                        "b",
                                                        "a?b"},
                                               // Text that looks like a widget copy is still text.
                                               TextCase{"JsonText", R"({"children":[]})", R"({"children":[]})"}),
                             [](const auto& info) { return std::string(info.param.name); });
}
