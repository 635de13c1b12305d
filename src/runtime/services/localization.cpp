/*
 * Looks up texts and clips by term in the chosen language, with fallbacks. The table comes from
 * the content, while the language comes from the stored settings on first use in a run.
 */
#include "runtime/services/localization.h"

#include <algorithm>
#include <unordered_set>

#include "platform/log.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/scene/content.h"
#include "runtime/services/settings_store.h"

namespace Morwick {

void Translations::Describe(Type<Translations>& type) {
    type.Field("languages", &Translations::languages).Field("terms", &Translations::terms);
}

namespace Localization {

namespace {

constexpr const char* English = "English";
constexpr const char* LanguageKey = "Current Language";

struct State {
    std::string language = SettingsStore::GetString(LanguageKey, English);
    std::unordered_set<std::string> reportedTerms;
};

const Translations& Table() {
    // A configuration asset stays loaded for the run.
    if (const auto table = Content::Find<Translations>("Translations")) return *table;
    // Without the asset this table is empty: no language is known, and English counts as the
    // current one.
    return PerRun<Translations>();
}

}  // namespace

const std::vector<std::string>& Languages() { return Table().languages; }

bool HasLanguage(const std::string& language) { return std::ranges::count(Languages(), language) > 0; }

const std::string& CurrentLanguage() {
    // Static, because a reference to it is returned. A stored language that the table lacks is
    // passed over here but not erased.
    static const std::string fallback = English;
    const std::string& language = PerRun<State>().language;
    return HasLanguage(language) ? language : fallback;
}

void SetLanguage(const std::string& language) {
    if (!HasLanguage(language) || language == CurrentLanguage()) return;
    PerRun<State>().language = language;
    SettingsStore::SetString(LanguageKey, language);
    // Sent last, so listeners that translate again already get the new language.
    Dispatch<LanguageChangedSignal>();
}

std::string Translate(const std::string& term) {
    if (const auto* texts = Table().terms.Find(term)) {
        if (const std::string* text = texts->Find(CurrentLanguage())) return *text;
        if (const std::string* text = texts->Find(English)) return *text;
    }
    // The insertion succeeds only the first time, so a missing term is reported once a run; an
    // empty one is returned silently.
    if (!term.empty() && PerRun<State>().reportedTerms.insert(term).second) {
        Log::Warning("The term \"{}\" has no translation", term);
    }
    return term;
}

Asset<AudioClip> ClipFor(const std::string& term) {
    // For "hello" in French this tries "hello.French" and then plain "hello".
    if (auto clip = Content::Find<AudioClip>(term + "." + CurrentLanguage())) return clip;
    return Content::Find<AudioClip>(term);
}

}  // namespace Localization

}  // namespace Morwick
