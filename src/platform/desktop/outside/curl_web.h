#pragma once

#include "engine/core/ref.h"
#include "platform/web.h"

#include <atomic>
#include <future>
#include <optional>
#include <vector>

namespace platform {

/// HTTP through libcurl, with certificates checked. Each request has a thread of its own, so it also goes on while the
/// game is paused and runs no frames.
class CurlWeb final : public Web, public engine::Trackable {
public:
    /// How long the end of the program waits for requests that are under way.
    static constexpr std::chrono::milliseconds QuitPatience{1000};

    CurlWeb();
    ~CurlWeb() override;

    std::shared_ptr<const WebRequest> Get(const std::string& url) override { return Start(url, std::nullopt); }
    std::shared_ptr<const WebRequest> Post(const std::string& url, const std::string& contentType,
                                           const std::string& body) override {
        return Start(url, Upload{contentType, body});
    }

private:
    struct Upload {
        std::string ContentType;
        std::string Body;
    };
    struct Transfer {
        std::shared_ptr<WebRequest> Request;
        std::future<WebRequest> Result;
    };

    std::shared_ptr<const WebRequest> Start(const std::string& url, std::optional<Upload> upload);
    /// Runs on the request's thread.
    WebRequest Perform(const std::string& url, const std::optional<Upload>& upload) const;
    void CollectFinished();

    std::atomic<bool> _isAbandoned = false;
    std::vector<Transfer> _transfers;
};

} // namespace platform
