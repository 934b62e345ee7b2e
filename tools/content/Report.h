#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace content {

// The faults of one run, each as "file:line: reason". Safe on any thread.
class Report {
public:
    // Runs a step and notes what it throws. `file` is what the step works on: it is blamed when the error names
    // no file of its own. Says whether the step went well.
    bool Attempt(const std::string& file, const std::function<void()>& step);

    void Add(const std::string& fault);

    // In the order found. A fault in something shared is listed once, however many use it.
    const std::vector<std::string>& Faults() const { return faults; }

private:
    void Add(const std::string& fault, const std::string& remark);

    std::mutex mutex;
    std::set<std::string> seen;
    std::vector<std::string> faults;
};

}
