#pragma once

#include <algorithm>
#include <utility>

#include "runtime/core/errors.h"

namespace Morwick {

/// Bounds how deeply values nest, so that neither a cycle nor a hostile message can overflow the stack.
class Nesting {
public:
    static constexpr int Limit = 256;

    /// The descent into one value. Throws `FormatError` beyond the limit.
    class Level {
    public:
        explicit Level(Nesting& nesting) : _nesting(nesting) {
            nesting.Include(1);
            _deepestOutside = std::exchange(nesting._deepest, ++nesting._depth);
        }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level() {
            --_nesting._depth;
            _nesting._deepest = std::max(_nesting._deepest, _deepestOutside);
        }

        /// The number of levels met so far below this one.
        int Height() const { return _nesting._deepest - _nesting._depth; }

    private:
        Nesting& _nesting;
        int _deepestOutside = 0;
    };

    /// Counts the levels below a value that is shared rather than walked again. Without that, a chain of references
    /// could build a value too deep to be freed.
    void Include(int height) {
        if (_depth + height > Limit) throw FormatError("Values are nested too deeply, or in a cycle");
        _deepest = std::max(_deepest, _depth + height);
    }

private:
    int _depth = 0;
    int _deepest = 0;
};

}  // namespace Morwick
