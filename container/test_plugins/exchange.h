#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the test plugins and the tests hand each other through the container.
namespace kelvane::testplugins {

struct Knock {
    static constexpr std::string_view topic = "test.knock";
    static constexpr int version = 1;
    std::string from;
};

// Offered by the tests as "test.journal"; the plugins write what happens to them into it.
class IJournal {
public:
    virtual ~IJournal() = default;
    virtual void note(std::string line) = 0;
};

// Offered by alpha as "alpha.greeter".
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string greet(const std::string& name) = 0;
    virtual std::vector<std::string> knocks() const = 0;
};

// Offered by beta as "beta.echo".
class IEcho {
public:
    virtual ~IEcho() = default;
    virtual std::string heard() const = 0;
};

}  // namespace kelvane::testplugins
