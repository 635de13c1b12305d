/*
 * Turns an exception into text by rethrowing it to find its type, and logs the one being handled.
 */
#include "runtime/core/errors.h"

#include "platform/log.h"

namespace Morwick {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

// Outside a handler the message is empty.
void LogCurrentException(std::string_view where) { Log::Error("{}: {}", where, MessageOf(std::current_exception())); }

}  // namespace Morwick
