/*
 * Checks WebhookRequest defaults and which statuses worthRetrying accepts: 0, 408, 429 and
 * everything from 500 up, including 600, while each other listed status is refused.
 */
#include "kelvane/core/services/webhook_transport.h"

#include <gtest/gtest.h>

namespace kelvane::core {
namespace {

TEST(WebhookResult, OnlyNoAnswerTimeoutsThrottlingAndServerFaultsAreRetried) {
    const WebhookRequest request;
    EXPECT_EQ(request.method, HttpMethod::post);
    EXPECT_EQ(request.contentType, "application/json");

    struct Case {
        std::int32_t status;
        bool retry;
    } cases[] = {{0, true},    {1, false},   {199, false}, {302, false}, {399, false}, {400, false},
                 {404, false}, {407, false}, {408, true},  {409, false}, {428, false}, {429, true},
                 {499, false}, {500, true},  {503, true},  {599, true},  {600, true}};
    for (const auto& c : cases) {
        WebhookResult result;
        result.status = c.status;
        EXPECT_EQ(result.worthRetrying(), c.retry) << c.status;
        // Once delivered is set the status no longer matters, and even 0 or 503 is not retried.
        result.delivered = true;
        EXPECT_FALSE(result.worthRetrying()) << c.status;
    }
}

}  // namespace
}  // namespace kelvane::core
