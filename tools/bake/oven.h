#pragma once

#include "bake/job.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <vector>

namespace bake {

/// Keeps a folder of baked files in step with the recipes. A ledger in that folder records, for each recipe, what it
/// read and wrote and a hash of what it read; only recipes whose hash has changed are baked again.
class Oven {
public:
    struct Folders {
        std::filesystem::path Content;
        std::filesystem::path Output;
        std::filesystem::path Code; ///< Holds each baker's `CodeFolder`. May be empty.
    };

    struct Report {
        std::vector<std::string> Baked; ///< Recipes, by their path below the content folder.
        std::vector<std::string> Errors;
    };

    Oven(Folders folders, std::span<const Baker> bakers) : _folders(std::move(folders)), _bakers(bakers) {}

    /// Bakes what has changed, and removes what no recipe makes any more. A failure does not stop the other recipes.
    /// With `only`, recipes whose paths do not start with it are left as they are.
    Report Run(unsigned threads, std::string_view only = "");

private:
    struct Record {
        uint64_t Hash = 0;
        std::set<std::string> Inputs;
        std::set<std::string> Outputs;
    };

    struct Order {
        std::string Recipe;
        const Baker* Cook;
        uint64_t CodeHash;
    };

    std::vector<Order> FindRecipes() const;
    bool IsFresh(const Order& order) const;
    uint64_t HashOf(const Order& order, const std::set<std::string>& inputs) const;
    void Bake(const Order& order, Report& report);
    void RemoveLeftovers(const std::map<std::string, Record>& before) const;
    void ReadLedger();
    void WriteLedger() const;

    Folders _folders;
    std::span<const Baker> _bakers;
    std::map<std::string, Record> _ledger;
    std::mutex _mutex; ///< Guards the ledger and the report while recipes are baking.
};

} // namespace bake
