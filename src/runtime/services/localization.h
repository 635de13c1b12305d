#pragma once

#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/core/reflection.h"

namespace Morwick {

class AudioClip;

/// The texts of every term in every language. The content has one, under the key "Translations".
class Translations final : public Resource {
public:
    static void Describe(Type<Translations>& type);

    std::vector<std::string> languages;
    OrderedMap<std::string, OrderedMap<std::string, std::string>> terms;
};

/// The app's language, and texts and recordings in it. What a language lacks is given in English.
namespace Localization {

struct LanguageChangedSignal : Signal<> {};

/// English names, such as "Spanish".
const std::vector<std::string>& Languages();
bool HasLanguage(const std::string& language);

/// English until another is chosen.
const std::string& CurrentLanguage();
/// The choice is kept across runs. An unknown language is ignored.
void SetLanguage(const std::string& language);

/// An unknown term is answered as it is, with one warning.
std::string Translate(const std::string& term);

/// The clip with the key "<term>.<language>", or else the English one, whose key is the term; none without either.
Asset<AudioClip> ClipFor(const std::string& term);

}  // namespace Localization

}  // namespace Morwick
