#pragma once

// A desktop for tests: queued answers for message boxes and file dialogs, and
// a record of everything asked. A box or dialog with no matching answer
// queued gets the safe answer (No, Cancel, OK; dialogs cancelled) and is
// listed by Unexpected(), so a test can fail on any prompt it did not plan.

#include "shell/PlatformUi.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Vantel
{
    class ScriptedPlatformUi : public PlatformUi
    {
    public:
        enum class DialogKind
        {
            Open,
            Save,
        };

        // One message box as it was asked, with the answer given.
        struct Prompt
        {
            std::string Title;
            std::string Text;
            int Kind = 0;
            int Answer = 0;
        };

        // One file dialog as it was asked; Path is empty when cancelled.
        struct Dialog
        {
            DialogKind Kind = DialogKind::Open;
            FileDialogOptions Options;
            std::string Path;
        };

        // Answers the next message box. With a title given, the box must
        // carry that title, or it counts as unexpected.
        void QueueAnswer(int answer, std::string expectedTitle = {});
        // Answers the next file dialog, which must be of that kind: confirms
        // with the path, or cancels with nullopt.
        void QueueDialog(DialogKind kind, std::optional<std::string> path);

        const std::vector<Prompt>& Prompts() const { return prompts_; }
        const std::vector<Dialog>& Dialogs() const { return dialogs_; }
        // One line per box or dialog that had no matching answer queued.
        const std::vector<std::string>& Unexpected() const { return unexpected_; }
        // Answers queued but never used.
        size_t PendingAnswers() const { return answers_.size() + dialogAnswers_.size(); }

        const std::vector<std::vector<std::string>>& RecentLists() const { return recentLists_; }
        const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
        void SetDoubleClickInterval(double seconds) { doubleClick_ = seconds; }

        int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind) override;
        bool ShowOpenDialog(Win* parent, const FileDialogOptions& options, std::string& path) override;
        bool ShowSaveDialog(Win* parent, const FileDialogOptions& options, std::string& path) override;
        void RecentDocumentsChanged(const std::vector<std::string>& paths) override;
        double DoubleClickInterval() override { return doubleClick_; }
        void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }

    private:
        struct Answer
        {
            int Value = 0;
            std::string Title;
        };
        struct DialogAnswer
        {
            DialogKind Kind = DialogKind::Open;
            std::optional<std::string> Path;
        };

        bool AnswerDialog(DialogKind kind, const FileDialogOptions& options, std::string& path);

        std::deque<Answer> answers_;
        std::deque<DialogAnswer> dialogAnswers_;
        std::vector<Prompt> prompts_;
        std::vector<Dialog> dialogs_;
        std::vector<std::string> unexpected_;
        std::vector<std::vector<std::string>> recentLists_;
        std::vector<std::string> openedUrls_;
        double doubleClick_ = 0.4;
    };
}
