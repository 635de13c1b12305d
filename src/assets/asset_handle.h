#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "runtime/core/event.h"
#include "runtime/core/resource.h"
#include "runtime/core/task.h"

namespace Morwick {

enum class LoadStatus { None, Succeeded, Failed };

/// One load of an asset or a scene. It begins with one reference and keeps its result until the last is released.
/// Copying a handle adds no reference.
class AssetHandle {
public:
    /// An invalid handle, which is done and has no result.
    AssetHandle() = default;
    /// Ends as `load` does.
    explicit AssetHandle(const Task<Asset<Resource>>& load);

    /// False once the last reference has been released.
    bool IsValid() const;
    bool IsDone() const;
    LoadStatus Status() const;
    Asset<Resource> Result() const;

    /// Calls `handler` once, when the load has ended in any way; at once if it has.
    void WhenCompleted(std::function<void()> handler) const;
    /// The result or the error of the load. One that is released while it runs ends with `TaskCancelled`.
    Task<Asset<Resource>> GetTask() const;
    /// Raised when the last reference is released.
    Event<>& Destroyed() const;

    void Acquire() const;
    /// Does nothing to an invalid handle.
    void Release() const;

    bool operator==(const AssetHandle&) const = default;

private:
    struct Operation;

    Operation& Require() const;

    std::shared_ptr<Operation> _operation;
};

}  // namespace Morwick
