#pragma once

#include "foundation/content_data.h"
#include "games/matching/items.h"
#include "games/matching/mechanic.h"

// Where the values of items and slots come from, and how they are shown.

namespace Morwick {
class Label;
}

namespace Morwick::Matching {

using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;

template <class T>
struct IValueProvider {
    virtual ~IValueProvider() = default;
    virtual T GetValue(int count) = 0;
};

/// Throws `ArgumentError` when the provider has fewer than `count` values.
template <class T>
T TakeValues(IValueProvider<T>& provider, int count) {
    T values = provider.GetValue(count);
    if (std::ssize(values) < count)
        throw ArgumentError(fmt::format("{} values are too few for {}", values.size(), count));
    return values;
}

/// Draws numbers from a range, bounds included, without repeats while it lasts.
class RandomRangeProvider : public Component {
public:
    static void Describe(Type<RandomRangeProvider>& type);

protected:
    Numbers Draw(int count) const;

private:
    int _startRandom = 1;
    int _endRandom = 19;
};

class RandomValueProvider final : public RandomRangeProvider, public IValueProvider<Numbers> {
public:
    Numbers GetValue(int count) override { return Draw(count); }
};

class RandomValueProviderString final : public RandomRangeProvider, public IValueProvider<Texts> {
public:
    Texts GetValue(int count) override;
};

/// Counts up in equal steps.
class RangeValueProvider final : public Component, public IValueProvider<Texts> {
public:
    static void Describe(Type<RangeValueProvider>& type);

    Texts GetValue(int count) override;

private:
    int _startValue = 1;
    int _valueInterval = 1;
};

/// Answers its whole list, however many are asked for.
class ValueProvider final : public Component, public IValueProvider<Texts> {
public:
    static void Describe(Type<ValueProvider>& type) { type.Field("_values", &ValueProvider::_values); }

    Texts GetValue(int /*count*/) override { return _values; }

private:
    Texts _values;
};

/// Shows the launched game's capital, and answers its small letter followed by random others.
class LowerLetterValueProvider final : public Component, public IValueProvider<Texts> {
public:
    static void Describe(Type<LowerLetterValueProvider>& type);

    Texts GetValue(int count) override;

private:
    void OnCreated() override;

    Asset<LowerLetterData> _letterData;  ///< Stands in when the launched game is of another class.
    Asset<AlphabetData> _alphabet;
    Handle<Label> _letterText;
    char32_t _correctLetter = 'A';
};

/// A text of one small letter.
std::string SmallLetter(char32_t letter);

/// Shows an item's or a slot's value.
class ItemValueSetter final : public Component {
public:
    static void Describe(Type<ItemValueSetter>& type);

private:
    void OnStart() override;

    Handle<Label> _text;
    Handle<IItem> _item;
};

/// Shows a number as a random sum that makes it, such as "3+2".
class AdditionItemValueSetter final : public Component {
public:
    static void Describe(Type<AdditionItemValueSetter>& type);

private:
    void OnStart() override;

    Handle<Label> _text;
    Handle<IItem> _matchingItem;
};

/// Spreads a slot's word over labels, one letter to each. Those beyond its end are left empty.
class SlotWordSetter final : public Component {
public:
    static void Describe(Type<SlotWordSetter>& type);

private:
    void OnStart() override;

    Handle<IItem> _item;
    std::vector<Handle<Label>> _texts;
};

}  // namespace Morwick::Matching
