// The scripted desktop used by tests.

#include "shell/ScriptedPlatformUi.h"

#include <utility>

namespace Vantel
{
    // Answers are used in the order queued. Boxes and dialogs have separate queues, so the order
    // between a box and a dialog is not checked.
    void ScriptedPlatformUi::QueueAnswer(int answer, std::string expectedTitle)
    {
        answers_.push_back(Answer{answer, std::move(expectedTitle)});
    }

    void ScriptedPlatformUi::QueueDialog(DialogKind kind, std::optional<std::string> path)
    {
        dialogAnswers_.push_back(DialogAnswer{kind, std::move(path)});
    }

    int ScriptedPlatformUi::MessageBox(Win*, const std::string& title, const std::string& text, int kind)
    {
        // Stays the result unless a queued answer matches below.
        int answer = SafeMessageBoxAnswer(kind);
        if (answers_.empty())
            unexpected_.push_back("message box \"" + title + "\": " + text);
        else if (!answers_.front().Title.empty() && answers_.front().Title != title)
            unexpected_.push_back("message box \"" + title + "\" where \"" + answers_.front().Title +
                                  "\" was expected");
        else
        {
            // Reached when the front answer has no title or the same one. A mismatch leaves it
            // queued: with an answer for "A" waiting, box "B" gets the safe answer and a later box
            // "A" still gets the queued one.
            answer = answers_.front().Value;
            answers_.pop_front();
        }
        prompts_.push_back(Prompt{title, text, kind, answer});
        return answer;
    }

    bool ScriptedPlatformUi::AnswerDialog(DialogKind kind, const FileDialogOptions& options, std::string& path)
    {
        const char* name = kind == DialogKind::Open ? "open dialog" : "save dialog";
        // Stays empty both for a queued cancel and for a dialog without a match; only the latter
        // is listed as unexpected.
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
        // Recorded on every path, including dialogs that were not planned.
        dialogs_.push_back(Dialog{kind, options, answer.value_or(std::string())});
        // Tests for a value, not for text: a queued empty string still confirms, though its record
        // looks like a cancelled one. On cancel the caller's path is untouched.
        if (!answer)
            return false;
        path = *answer;
        return true;
    }

    bool ScriptedPlatformUi::ShowOpenDialog(Win*, const FileDialogOptions& options, std::string& path)
    {
        return AnswerDialog(DialogKind::Open, options, path);
    }

    bool ScriptedPlatformUi::ShowSaveDialog(Win*, const FileDialogOptions& options, std::string& path)
    {
        return AnswerDialog(DialogKind::Save, options, path);
    }

    void ScriptedPlatformUi::RecentDocumentsChanged(const std::vector<std::string>& paths)
    {
        recentLists_.push_back(paths);
    }
}
