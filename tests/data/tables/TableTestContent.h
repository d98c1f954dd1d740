#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A content folder of its own for one test: built-in resources are read from it while it lives,
// then from the built sample content again.
class TableTestContent {
public:
    explicit TableTestContent(std::string_view name);
    ~TableTestContent();
    TableTestContent(const TableTestContent&) = delete;
    TableTestContent& operator=(const TableTestContent&) = delete;

    // Writes "GData/<asset>.json" as a row group of the worksheet with the rows (a JSON array).
    void WriteGroup(std::string_view asset, std::string_view worksheet, std::string_view rowsJson);
    // Writes any file below the folder.
    void WriteFile(std::string_view relativePath, std::string_view text);
    // Copies every row group of the sample content.
    void CopySampleGroups();
    void Remove(std::string_view relativePath);

    const std::filesystem::path& Root() const { return root_; }

    static std::filesystem::path SampleRoot();

private:
    std::filesystem::path root_;
};
