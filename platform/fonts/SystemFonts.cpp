/*
 * Finds a font file through fontconfig in two steps: the full name is tried as a family, and if
 * another family came back, a trailing weight word is split off and the rest is matched at that
 * weight. Fontconfig normally substitutes some font for an unknown family, so match() also reports
 * whether the font it got carries the wanted name.
 */
#include "platform/fonts/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <strings.h>

namespace fonts
{

    namespace
    {

        struct PatternDeleter
        {
            void operator()(FcPattern* p) const { FcPatternDestroy(p); }
        };
        using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

        struct Match
        {
            std::string file;
            bool familyFound = false;
        };

        std::optional<Match> match(const std::string& family, std::optional<int> weight, const std::string& wanted)
        {
            Pattern pattern(FcPatternCreate());
            if (!pattern)
                return std::nullopt;
            FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
            if (weight)
                FcPatternAddInteger(pattern.get(), FC_WEIGHT, *weight);
            // FcFontMatch expects both substitutions beforehand: the configured rules first, then
            // defaults for whatever is still unset.
            FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
            FcDefaultSubstitute(pattern.get());
            FcResult result = FcResultNoMatch;
            Pattern found(FcFontMatch(nullptr, pattern.get(), &result));
            if (!found)
                return std::nullopt;
            FcChar8* file = nullptr;
            if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
                return std::nullopt;
            // Copied into a string because the bytes belong to found, which is destroyed on
            // return.
            Match m{reinterpret_cast<const char*>(file), false};
            FcChar8* name = nullptr;
            // A font can list several family names, for instance in different languages, so each
            // is compared, ignoring case.
            for (int i = 0; FcPatternGetString(found.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
                if (strcasecmp(reinterpret_cast<const char*>(name), wanted.c_str()) == 0)
                    m.familyFound = true;
            return m;
        }

        struct WeightWord
        {
            const char* word;
            int weight;
        };

        constexpr WeightWord kWeights[] = {
            {"Black", FC_WEIGHT_BLACK},       {"Heavy", FC_WEIGHT_HEAVY}, {"ExtraBold", FC_WEIGHT_EXTRABOLD},
            {"SemiBold", FC_WEIGHT_SEMIBOLD}, {"Bold", FC_WEIGHT_BOLD},   {"Medium", FC_WEIGHT_MEDIUM},
            {"Light", FC_WEIGHT_LIGHT},       {"Thin", FC_WEIGHT_THIN},
        };

    } // namespace

    std::string FindSystemFontFile(const std::string& name)
    {
        if (name.empty() || !FcInit())
            return {};
        std::optional<Match> whole = match(name, std::nullopt, name);
        if (whole && whole->familyFound)
            return whole->file;
        for (const WeightWord& w : kWeights)
        {
            std::string suffix = std::string(" ") + w.word;
            // The leading space keeps " Bold" from matching the end of "ExtraBold", and the strict
            // size test leaves a non-empty family: "Arial Black" (11) less " Black" (6) gives
            // "Arial".
            if (name.size() > suffix.size() && strcasecmp(name.c_str() + name.size() - suffix.size(), suffix.c_str()) == 0)
            {
                std::string family = name.substr(0, name.size() - suffix.size());
                if (std::optional<Match> weighted = match(family, w.weight, family))
                    return weighted->file;
            }
        }
        // Falls back to the substitute found for the full name, if there was one.
        return whole ? whole->file : std::string();
    }

} // namespace fonts
