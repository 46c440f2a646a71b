// The on-screen keyboard pasting from the system clipboard through the Qt
// pasteboard, on Qt's offscreen platform (its clipboard lives in-process):
// another application's text arrives as ASCII, one '?' per character beyond
// it, and a widget copy pastes nothing.

#include "editor/Keyboard.h"
#include "shell/qt/QtPasteboard.h"
#include "widgets/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace Vantel;

namespace
{
    class KeyboardPaste : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            // Qt picks its platform plugin while the application object is constructed, so the
            // variable has to be set first.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // QGuiApplication keeps references to argc and argv, so they are static to outlive
            // this function.
            static int argc = 1;
            static char name[] = "test";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QGuiApplication>(argc, argv);
        }
        static void TearDownTestSuite() { app.reset(); }

        void SetUp() override
        {
            pasteboard = std::make_unique<QtPasteboard>();
            SetPasteboard(pasteboard.get());
            // The keyboard is shared between tests, so text and selection left by an earlier one
            // are cleared.
            Keyboard::Get().SetText("", 0, 0);
        }
        void TearDown() override
        {
            // Unregistered before it is destroyed, so the global pointer never dangles.
            SetPasteboard(nullptr);
            pasteboard.reset();
        }

        static inline std::unique_ptr<QGuiApplication> app;
        std::unique_ptr<QtPasteboard> pasteboard;
    };
}

TEST_F(KeyboardPaste, OtherApplicationsTextPastesAsAscii)
{
    // The literal is split because "\x9fe" would read as one hex escape. Both non-ASCII characters
    // take two UTF-8 bytes, yet each gives one '?', not two.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                                            "e"));
    Keyboard::Get().Paste();
    EXPECT_EQ(Keyboard::Get().GetText().text, "Gr??e");
}

TEST_F(KeyboardPaste, CopyAndCutPutPlainTextOnTheClipboard)
{
    Keyboard& k = Keyboard::Get();
    // 5 and 9 bound the selection, end exclusive: "this".
    k.SetText("copy this", 5, 9);
    k.Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "this");
    k.Cut();
    EXPECT_EQ(k.GetText().text, "copy ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "this");

    // If the paste still found "this", the text would become "copy this" again.
    WriteWidgetsToPasteboard(R"({"children":[]})");
    k.Paste();
    EXPECT_EQ(k.GetText().text, "copy ") << "a widget copy pastes nothing";
}
