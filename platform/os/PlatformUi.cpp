// Forwarding of the desktop-dependent platform helpers to the installed
// PlatformUi, with the safe answers used when none is installed.

#include "platform/os/PlatformUi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace Vantel
{
    namespace
    {
        // Not owned, and null while no desktop is installed. Neither this pointer nor the counter
        // below has a lock, so use them from one thread.
        PlatformUi* installedUi = nullptr;
        // A count and not a flag, because boxes can nest: a message box opened from within a
        // dialog's event loop makes it 2, and closing the box leaves 1 for the dialog.
        int modalDepth = 0;

        // Counts a modal box or dialog for as long as it is open.
        class ModalScope
        {
        public:
            // The destructor takes the count back on each way out of the calling function, an
            // exception included. Copying is deleted because a copy would count down without
            // having counted up.
            ModalScope() { ++modalDepth; }
            ~ModalScope() { --modalDepth; }
            ModalScope(const ModalScope&) = delete;
            ModalScope& operator=(const ModalScope&) = delete;
        };

        std::string Lower(std::string text)
        {
            // The lambda takes unsigned char because std::tolower is undefined for negative
            // values, which a plain char above 127 may have.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return text;
        }

        bool EndsWith(const std::string& text, const std::string& tail)
        {
            // The size test must come first: with a tail longer than the text the subtraction
            // would wrap around.
            return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
        }

        // The text after the last '/' or '\\'.
        std::string FileNamePart(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

        std::string StripDots(std::string extension)
        {
            // Only the leading run of stars and dots goes: "*.png" gives "png" and "tar.gz" stays
            // whole. For "*.*" nothing else is found, the whole text is erased, and callers treat
            // the empty result as no extension.
            extension.erase(0, extension.find_first_not_of("*."));
            return extension;
        }
    }

    // Handing back the previous desktop lets ScopedPlatformUi restore it, so nested guards must
    // end in reverse order of their creation.
    PlatformUi* SetPlatformUi(PlatformUi* ui) { return std::exchange(installedUi, ui); }

    PlatformUi* GetPlatformUi() { return installedUi; }

    int SafeMessageBoxAnswer(int kind)
    {
        switch (kind)
        {
        case MessageBoxKind::YesNo: return MessageBoxResult::No;
        case MessageBoxKind::YesNoCancel: return MessageBoxResult::Cancel;
        default: return MessageBoxResult::Ok;
        }
    }

    int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind)
    {
        // Normalised first, so that the desktop, the check of its answer and the fallback all work
        // with one of the three known kinds.
        if (kind != MessageBoxKind::YesNo && kind != MessageBoxKind::YesNoCancel)
            kind = MessageBoxKind::Ok;
        if (!installedUi)
        {
            // No desktop: the message still reaches whoever started us.
            std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
            return SafeMessageBoxAnswer(kind);
        }
        ModalScope modal;
        const int answer = installedUi->MessageBox(parent, title, text, kind);
        // Callers may rely on an answer that fits the kind: Cancel (3) returned for a YesNo box is
        // turned into No (2), and any answer but 0 for an OK box into 0.
        const bool valid = kind == MessageBoxKind::Ok ? answer == MessageBoxResult::Ok
                           : kind == MessageBoxKind::YesNo
                               ? answer == MessageBoxResult::Yes || answer == MessageBoxResult::No
                               : answer >= MessageBoxResult::Yes && answer <= MessageBoxResult::Cancel;
        return valid ? answer : SafeMessageBoxAnswer(kind);
    }

    void FileDialogOptions::AddFilter(const std::string& extension, const std::string& description)
    {
        Filters.push_back(FileFilter{extension, description});
    }

    std::vector<std::string> FilterExtensions(const FileFilter& filter)
    {
        std::vector<std::string> result;
        size_t start = 0;
        // For ".png;*.jpg" (10 characters) the pieces start at 0 and 5, and start = 11 ends the
        // loop. A trailing ";" or an empty filter yields an empty piece, which is dropped below.
        while (start <= filter.Extension.size())
        {
            size_t end = filter.Extension.find(';', start);
            if (end == std::string::npos)
                end = filter.Extension.size();
            std::string one = Lower(StripDots(filter.Extension.substr(start, end - start)));
            if (!one.empty())
                result.push_back(one);
            start = end + 1;
        }
        return result;
    }

    std::string EnsureAllowedExtension(const std::string& path, const FileDialogOptions& options)
    {
        std::string firstAllowed;
        // Compared in lower case like the extensions, so "Show.PLT" passes for ".plt"; the path
        // itself is returned with its spelling unchanged.
        const std::string name = Lower(FileNamePart(path));
        for (const FileFilter& filter : options.Filters)
            for (const std::string& extension : FilterExtensions(filter))
            {
                if (firstAllowed.empty())
                    firstAllowed = extension;
                if (name.size() > extension.size() && EndsWith(name, "." + extension))
                    return path;
            }
        // Also reached with filters such as "*.*" that name no extension: they restrict nothing,
        // so the path stays as chosen.
        if (firstAllowed.empty() || path.empty())
            return path;
        std::string extension = StripDots(options.DefaultExtension);
        if (extension.empty())
            extension = firstAllowed;
        // Appended, never swapped: with ".plt" allowed, "show.txt" becomes "show.txt.plt". The
        // default extension is used as given, without a check against the filters.
        return path + "." + extension;
    }

    bool ShowOpenDialog(Win* parent, const FileDialogOptions& options, std::string& path)
    {
        if (!installedUi)
            return false;
        ModalScope modal;
        // A local receives the choice, so the caller's path keeps its old value when the dialog is
        // cancelled. A confirmation with an empty path counts as cancelled too.
        std::string chosen;
        if (!installedUi->ShowOpenDialog(parent, options, chosen) || chosen.empty())
            return false;
        path = chosen;
        return true;
    }

    bool ShowSaveDialog(Win* parent, const FileDialogOptions& options, std::string& path)
    {
        if (!installedUi)
            return false;
        ModalScope modal;
        std::string chosen;
        if (!installedUi->ShowSaveDialog(parent, options, chosen) || chosen.empty())
            return false;
        // The path handed back can therefore differ from the one the desktop reported.
        path = EnsureAllowedExtension(chosen, options);
        return true;
    }

    int GetModalDepth() { return modalDepth; }

    double GetDoubleClickInterval()
    {
        const double fallback = 0.4;
        if (!installedUi)
            return fallback;
        const double interval = installedUi->DoubleClickInterval();
        // Zero and negative intervals, which would make a double click impossible, give way to the
        // fallback.
        return interval > 0 ? interval : fallback;
    }

    void OpenHelpPage()
    {
        if (installedUi)
            installedUi->OpenUrl(HelpPageUrl);
    }
}
