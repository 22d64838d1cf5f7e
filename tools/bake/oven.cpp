/*
 * Bakes the recipes whose code, inputs or outputs have changed since the last run, and removes
 * files that no recipe makes any more. Run compares each recipe found in the content folder with
 * its record in the ledger, then lets worker threads share out the stale ones. Workers take the
 * mutex to change the ledger and the report; the steps before and after them run on the calling
 * thread alone. The folder lock is held from reading the ledger until it is written back.
 */
#include "bake/oven.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* LedgerFile = ".ledger.json";

/// FNV-1a.
uint64_t Hash(uint64_t hash, std::string_view bytes) {
    // Unsigned, so that bytes above 127 do not spread their sign into the upper bits of the hash.
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

/// A missing file counts too: a recipe is baked again when one that it looked for turns up.
uint64_t HashFile(uint64_t hash, const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return Hash(Hash(hash, stream ? "+" : "-"), std::string(std::istreambuf_iterator<char>(stream), {}));
}

// A missing folder gives an empty set. The set is sorted, which matters because hashes depend on
// the order of files and a directory is listed in no fixed order.
std::set<fs::path> FilesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.insert(entry.path());
    return files;
}

/// Makes builds of several presets, which share the output folder, take turns.
class FolderLock {
public:
    // The folder must exist by now. The call to flock waits for other holders, and closing the
    // descriptor lets the lock go. O_CLOEXEC keeps programs started meanwhile from inheriting it.
    explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        flock(_descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(_descriptor); }

private:
    int _descriptor;
};

} // namespace

Oven::Report Oven::Run(unsigned threads, std::string_view only) {
    fs::create_directories(_folders.Output);
    const FolderLock lock(_folders.Output);
    ReadLedger();
    const std::map<std::string, Record> before = _ledger;

    std::vector<Order> orders = FindRecipes();
    // Records of vanished recipes go before `only` narrows the orders. Recipes that are merely
    // filtered out keep their records, so RemoveLeftovers spares their outputs.
    std::erase_if(_ledger,
                  [&](const auto& entry) { return std::ranges::count(orders, entry.first, &Order::Recipe) == 0; });
    std::erase_if(orders, [&](const Order& order) { return !order.Recipe.starts_with(only) || IsFresh(order); });

    Report report;
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(threads, 1u); ++i)
        workers.emplace_back([&] {
            // The shared counter hands each index to one worker, so no recipe is baked twice.
            for (size_t index = next++; index < orders.size(); index = next++)
                Bake(orders[index], report);
        });
    // Destroying the threads joins them, so the ledger and the report are complete from here on.
    workers.clear();

    RemoveLeftovers(before);
    WriteLedger();
    std::ranges::sort(report.Baked);
    std::ranges::sort(report.Errors);
    return report;
}

std::vector<Oven::Order> Oven::FindRecipes() const {
    const std::set<fs::path> files = FilesBelow(_folders.Content);
    std::vector<Order> orders;
    for (const Baker& baker : _bakers) {
        // Without a code folder this stays at its starting value, and changes to a baker's code
        // make nothing stale.
        uint64_t codeHash = 0xcbf29ce484222325;
        if (!_folders.Code.empty())
            for (const fs::path& file : FilesBelow(_folders.Code / baker.CodeFolder))
                codeHash = HashFile(codeHash, file);
        for (const fs::path& file : files)
            if (file.string().ends_with(baker.Suffix))
                orders.push_back({file.lexically_relative(_folders.Content).generic_string(), &baker, codeHash});
    }
    return orders;
}

// Checks the inputs that the last bake recorded. Outputs only need to exist; their contents are
// not compared.
bool Oven::IsFresh(const Order& order) const {
    const auto found = _ledger.find(order.Recipe);
    return found != _ledger.end() && found->second.Hash == HashOf(order, found->second.Inputs) &&
           std::ranges::all_of(found->second.Outputs,
                               [&](const auto& file) { return fs::exists(_folders.Output / file); });
}

uint64_t Oven::HashOf(const Order& order, const std::set<std::string>& inputs) const {
    uint64_t hash = order.CodeHash;
    for (const std::string& file : inputs)
        hash = HashFile(hash, _folders.Content / file);
    return hash;
}

void Oven::Bake(const Order& order, Report& report) {
    const std::string suffix(order.Cook->Suffix);
    Job job(_folders.Content, _folders.Output, order.Recipe.substr(0, order.Recipe.size() - suffix.size()), suffix);
    try {
        order.Cook->Bake(job);
        // Inputs are known only once the baker has run. Hashing them before taking the lock lets
        // other workers carry on meanwhile.
        const Record record{HashOf(order, job.Inputs()), job.Inputs(), job.Outputs()};
        const std::lock_guard lock(_mutex);
        _ledger[order.Recipe] = record;
        report.Baked.push_back(order.Recipe);
    } catch (const std::exception& error) {
        // A failed recipe loses its new outputs and its record, so the next run tries it again.
        // Errors from removing are ignored so that the first one is reported.
        std::error_code ignored;
        for (const std::string& file : job.Outputs())
            fs::remove(_folders.Output / file, ignored);
        const std::string message = error.what();
        const std::lock_guard lock(_mutex);
        _ledger.erase(order.Recipe);
        report.Errors.push_back(
            message.find(order.Recipe) != std::string::npos ? message : message + " (in " + order.Recipe + ")");
    }
}

// Covers recipes that vanished or failed and outputs that a recipe no longer makes. All current
// outputs are gathered first, so a file that moved from one recipe to another stays.
void Oven::RemoveLeftovers(const std::map<std::string, Record>& before) const {
    std::set<std::string> wanted;
    for (const auto& [recipe, record] : _ledger)
        wanted.insert(record.Outputs.begin(), record.Outputs.end());
    for (const auto& [recipe, record] : before)
        for (const std::string& file : record.Outputs)
            if (!wanted.contains(file))
                fs::remove(_folders.Output / file);
}

void Oven::ReadLedger() {
    _ledger.clear();
    try {
        const nlohmann::json ledger = nlohmann::json::parse(std::ifstream(_folders.Output / LedgerFile));
        // A missing key or a value of the wrong type throws here, and the handler then drops the
        // records already read.
        for (const auto& [recipe, record] : ledger.items())
            _ledger[recipe] = {record.at("hash"), record.at("inputs"), record.at("outputs")};
    } catch (const nlohmann::json::exception&) {
        _ledger.clear(); // Missing or damaged: everything is baked afresh.
    }
}

void Oven::WriteLedger() const {
    // Starts as an object so that an empty ledger is written as {} and not as null.
    nlohmann::json ledger = nlohmann::json::object();
    for (const auto& [recipe, record] : _ledger)
        ledger[recipe] = {{"hash", record.Hash}, {"inputs", record.Inputs}, {"outputs", record.Outputs}};
    std::ofstream(_folders.Output / LedgerFile) << ledger.dump(1);
}

} // namespace bake
