#pragma once

#include "books/narration.h"
#include "books/page_flipper.h"

// A spread has one text page, or with `Foliant::allPagesHaveText` two. The first spread is that of sheet 1.

namespace Morwick::Books {

/// Has each spread read as soon as it is turned to.
class BookNarrator final : public Component {
public:
    static void Describe(Type<BookNarrator>& type) { type.Field("_foliant", &BookNarrator::_foliant); }

private:
    void OnEnabled() override;

    Handle<Foliant> _foliant;
};

/// Lets the words of the open spread be tapped, until the story ends.
class TextClickStateSetter final : public Component {
public:
    static void Describe(Type<TextClickStateSetter>& type);

private:
    void OnCreated() override { _wordClicks.Collect(*_pageVoxlineer); }
    void OnEnabled() override;

    Handle<PageVoxline> _pageVoxlineer;
    Handle<Foliant> _foliant;
    WordClickSwitch _wordClicks;
};

/// While auto play is on, turns the page once its spread has been read.
class BookAutoPlayer final : public Component {
public:
    static void Describe(Type<BookAutoPlayer>& type);

private:
    void OnCreated() override { _autoPlay = _autoPlayOnStart; }
    void OnEnabled() override;
    void OnDisabled() override { _pendingTurn.Stop(); }

    void OnSpreadRead();
    Step TurnOnceSettled();

    Handle<Foliant> _foliant;
    Handle<PageVoxline> _voxline;
    Handle<AutoFlip> _bookFlipper;
    bool _autoPlayOnStart = false;

    bool _autoPlay = false;
    Step _pendingTurn;
};

}  // namespace Morwick::Books
