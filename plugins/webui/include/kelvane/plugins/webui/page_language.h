#pragma once

#include <string_view>

namespace kelvane::plugins::webui {

// The language the pages speak when the browser asks for none they know; offered as "webui.language".
class IPageLanguage {
public:
    virtual ~IPageLanguage() = default;
    // A language tag; one the pages do not know leaves them to the browser and English.
    virtual void speak(std::string_view language) = 0;
};

}  // namespace kelvane::plugins::webui
