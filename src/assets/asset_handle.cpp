/*
 * Keeps the shared state of a load behind its handles. Copies point to one Operation, whose own
 * count of references, not that of the shared pointer, decides when the result is dropped. The
 * load's end and the last Release both go through Finish, and whichever comes first settles the
 * status and wakes those who wait.
 */
#include "assets/asset_handle.h"

#include "runtime/core/errors.h"

namespace Morwick {

struct AssetHandle::Operation {
    void Finish(Asset<Resource> asset, std::exception_ptr failure) {
        // A load that ends after its release finds the status set, and its asset is dropped here.
        if (status != LoadStatus::None) return;
        status = failure ? LoadStatus::Failed : LoadStatus::Succeeded;
        result = std::move(asset);
        error = std::move(failure);
        completed.SetResult();
    }

    int references = 1;
    LoadStatus status = LoadStatus::None;
    Asset<Resource> result;
    std::exception_ptr error;
    TaskSource<> completed;
    Event<> destroyed;
};

AssetHandle::AssetHandle(const Task<Asset<Resource>>& load) : _operation(std::make_shared<Operation>()) {
    load.WhenCompleted([load, operation = _operation] {
        operation->Finish(load.IsSucceeded() ? load.Result() : nullptr, load.Error());
    });
}

bool AssetHandle::IsValid() const { return _operation && _operation->references > 0; }

bool AssetHandle::IsDone() const { return !_operation || _operation->status != LoadStatus::None; }

LoadStatus AssetHandle::Status() const { return _operation ? _operation->status : LoadStatus::None; }

Asset<Resource> AssetHandle::Result() const { return _operation ? _operation->result : nullptr; }

void AssetHandle::WhenCompleted(std::function<void()> handler) const {
    Require().completed.GetTask().WhenCompleted(std::move(handler));
}

Task<Asset<Resource>> AssetHandle::GetTask() const {
    const TaskSource<Asset<Resource>> source;
    // The handler is held by the operation itself, so it takes a plain reference; a shared pointer
    // would make a cycle while the load runs.
    WhenCompleted([source, &operation = Require()] {
        if (operation.error) return source.SetError(operation.error);
        source.SetResult(operation.result);
    });
    return source.GetTask();
}

Event<>& AssetHandle::Destroyed() const { return Require().destroyed; }

void AssetHandle::Acquire() const { ++Require().references; }

void AssetHandle::Release() const {
    if (!IsValid() || --_operation->references > 0) return;
    const auto operation = _operation;  // A handler may destroy this handle.
    operation->Finish(nullptr, std::make_exception_ptr(TaskCancelled()));
    // Finish changes nothing once the load has ended, so the result is cleared here. The status of
    // such a load stays as it was.
    operation->result = nullptr;
    operation->destroyed.Raise();
}

AssetHandle::Operation& AssetHandle::Require() const {
    if (!IsValid()) throw InvalidOperationError("The load handle is not valid");
    return *_operation;
}

}  // namespace Morwick
