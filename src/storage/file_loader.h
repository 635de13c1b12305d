#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/folders.h"
#include "storage/converters.h"
#include "storage/text_files.h"

namespace Morwick {

/// One object as compact JSON, in a file named directly below the data folder. It makes no sub-folder, and every
/// error reaches the caller. A read sees all earlier saves.
template <class T>
struct FileLoader {
    static std::string GetFilePath(const std::string& fileName) { return Folders::PersistentData() + "/" + fileName; }
    static bool IsFileExist(const std::string& fileName) { return TextFiles::Exists(GetFilePath(fileName)); }

    /// Empty when there is no file.
    static std::string ReadFromFile(const std::string& fileName) { return TextFiles::Read(GetFilePath(fileName)); }
    static Task<std::string> ReadFromFileAsync(const std::string& fileName) {
        return TextFiles::ReadAsync(GetFilePath(fileName));
    }
    /// None when the file is missing or holds no object.
    static std::optional<T> Load(const std::string& fileName) {
        return JsonConverter<T>().Convert(ReadFromFile(fileName));
    }

    static Task<> SaveAsync(const T& data, const std::string& fileName) {
        return SaveAsync(JsonConverter<T>().Convert(data), fileName);
    }
    static Task<> SaveAsync(std::string json, const std::string& fileName) {
        return SerializeDataAsync(std::move(json), GetFilePath(fileName));
    }
    static Task<> SerializeDataAsync(std::string json, const std::string& path) {
        return TextFiles::WriteAsync(path, std::move(json), TextFiles::MissingFolder::Fail);
    }

    static void DeleteFileByPath(const std::string& path) { TextFiles::Remove(path); }
    static void DeleteFileByName(const std::string& fileName) { DeleteFileByPath(GetFilePath(fileName)); }
};

/// The object in a list file.
template <class T>
struct ListOfDataWrapper {
    static void Describe(Type<ListOfDataWrapper>& type) { type.Field("data", &ListOfDataWrapper::data); }

    std::vector<T> data;
};

/// A list file with the most recent item first and no item twice.
template <class TListWrapper, class TData>
struct ListOfDataWrapperLoader {
    static TListWrapper LoadDataFromFile(const std::string& fileName) {
        return FileLoader<TListWrapper>::Load(fileName).value_or(TListWrapper());
    }

    /// Puts the item first. A `limit` above 0 drops the items beyond it.
    static Task<> AddData(TData item, std::string fileName, int limit = 0) {
        TListWrapper saved = LoadDataFromFile(fileName);
        saved.data.insert(saved.data.begin(), std::move(item));
        FilterRepeatingItems(saved, saved.data);
        if (limit > 0 && std::ssize(saved.data) > limit) saved.data.resize(limit);
        co_await FileLoader<TListWrapper>::SaveAsync(saved, fileName);
    }

    static Task<> Remove(TData item, std::string fileName) {
        TListWrapper saved = LoadDataFromFile(fileName);
        if (const auto found = std::ranges::find(saved.data, item); found != saved.data.end()) saved.data.erase(found);
        FilterRepeatingItems(saved, saved.data);
        co_await FileLoader<TListWrapper>::SaveAsync(saved, fileName);
    }

    static Task<> SaveListOfDatas(std::vector<TData> items, const std::string& fileName) {
        TListWrapper saved;
        saved.data = std::move(items);
        return FileLoader<TListWrapper>::SaveAsync(saved, fileName);
    }

    /// Gives `saved` the first occurrence of each item.
    static void FilterRepeatingItems(TListWrapper& saved, std::vector<TData> items) {
        saved.data.clear();
        for (TData& item : items) {
            if (std::ranges::find(saved.data, item) == saved.data.end()) saved.data.push_back(std::move(item));
        }
    }
};

}  // namespace Morwick
