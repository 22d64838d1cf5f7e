#pragma once

#include <memory>
#include <string>

namespace platform {

/// A request under way. Look at it each frame until it is done.
struct WebRequest {
    std::string Url;
    bool IsDone = false;
    std::string Error; ///< Empty unless the network failed or the server answered with an error status.
    std::string Answer;
};

/// HTTP requests that never hold up a frame. A request goes on whether or not its handle is kept, and those still
/// under way when the program ends are given a short time to finish. One whose address names no server fails unsent.
class Web {
public:
    virtual ~Web() = default;

    virtual std::shared_ptr<const WebRequest> Get(const std::string& url) = 0;
    virtual std::shared_ptr<const WebRequest> Post(const std::string& url, const std::string& contentType,
                                                   const std::string& body) = 0;
};

} // namespace platform
