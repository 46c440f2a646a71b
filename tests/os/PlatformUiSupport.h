#pragma once

// A desktop for tests: queued answers for message boxes and file dialogs, and
// a record of everything asked. A box or dialog with no matching answer
// queued gets the safe answer (No, Cancel, OK; dialogs cancelled) and is
// listed by Unexpected(), so a test can fail on any prompt it did not plan.

#include "platform/os/PlatformUi.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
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
        void QueueAnswer(int answer, std::string expectedTitle = {})
        {
            answers_.push_back(Answer{answer, std::move(expectedTitle)});
        }
        // Answers the next file dialog, which must be of that kind: confirms
        // with the path, or cancels with nullopt.
        void QueueDialog(DialogKind kind, std::optional<std::string> path)
        {
            dialogAnswers_.push_back(DialogAnswer{kind, std::move(path)});
        }

        const std::vector<Prompt>& Prompts() const { return prompts_; }
        const std::vector<Dialog>& Dialogs() const { return dialogs_; }
        // One line per box or dialog that had no matching answer queued.
        const std::vector<std::string>& Unexpected() const { return unexpected_; }
        // Answers queued but never used.
        size_t PendingAnswers() const { return answers_.size() + dialogAnswers_.size(); }

        const std::vector<std::vector<std::string>>& RecentLists() const { return recentLists_; }
        const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
        void SetDoubleClickInterval(double seconds) { doubleClick_ = seconds; }

        int MessageBox(Win*, const std::string& title, const std::string& text, int kind) override
        {
            int answer = SafeMessageBoxAnswer(kind);
            if (answers_.empty())
                unexpected_.push_back("message box \"" + title + "\": " + text);
            else if (!answers_.front().Title.empty() && answers_.front().Title != title)
                unexpected_.push_back("message box \"" + title + "\" where \"" + answers_.front().Title +
                                      "\" was expected");
            else
            {
                answer = answers_.front().Value;
                answers_.pop_front();
            }
            prompts_.push_back(Prompt{title, text, kind, answer});
            return answer;
        }
        bool ShowOpenDialog(Win*, const FileDialogOptions& options, std::string& path) override
        {
            return AnswerDialog(DialogKind::Open, options, path);
        }
        bool ShowSaveDialog(Win*, const FileDialogOptions& options, std::string& path) override
        {
            return AnswerDialog(DialogKind::Save, options, path);
        }
        void RecentDocumentsChanged(const std::vector<std::string>& paths) override { recentLists_.push_back(paths); }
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

        bool AnswerDialog(DialogKind kind, const FileDialogOptions& options, std::string& path)
        {
            const char* name = kind == DialogKind::Open ? "open dialog" : "save dialog";
            std::optional<std::string> answer;
            if (dialogAnswers_.empty())
                unexpected_.push_back(std::string(name) + " \"" + options.Title + "\"");
            else if (dialogAnswers_.front().Kind != kind)
                unexpected_.push_back(std::string(name) + " \"" + options.Title + "\" where the other kind was expected");
            else
            {
                answer = dialogAnswers_.front().Path;
                dialogAnswers_.pop_front();
            }
            dialogs_.push_back(Dialog{kind, options, answer.value_or(std::string())});
            if (!answer)
                return false;
            path = *answer;
            return true;
        }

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
