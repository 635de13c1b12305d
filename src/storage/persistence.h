#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "runtime/scene/component.h"
#include "storage/converters.h"
#include "storage/prefs.h"
#include "storage/text_files.h"

namespace Morwick {

template <class T>
struct IDataLoader {
    virtual ~IDataLoader() = default;
    /// None when nothing is stored. Throws when what is stored can't be read.
    virtual std::optional<T> Load() = 0;
};

template <class T>
struct IDataSaver {
    virtual ~IDataSaver() = default;
    virtual void Save(const T& data) = 0;
};

/// Keeps one object across runs.
template <class T>
struct IPersistence : IDataLoader<T>, IDataSaver<T> {
    virtual void Clear() = 0;
};

/// Keeps the object in a text file, in whatever form the converter gives it, which may be an encrypted one.
template <class T>
class FilePersistence : public IPersistence<T> {
public:
    FilePersistence(std::shared_ptr<const IDataConverter<T>> dataConverter, const std::string& fileName,
                    const std::string& folderName, const std::string& extension = FilePathExtension::DEFAULT_EXTENSION)
        : _path(FilePathExtension::GetPath(fileName, extension, folderName)),
          _dataConverter(std::move(dataConverter)) {}

    const std::string& Path() const { return _path; }

    /// Converts at once and writes in the background. A failed write is logged, and the old file stays.
    void Save(const T& data) override { SerializeDataAsync(_dataConverter->Convert(data), _path); }
    /// Sees every earlier `Save`, also one that is still being written. A file that can't be read is set aside before
    /// the error reaches the caller, so that the next save doesn't destroy it.
    std::optional<T> Load() override {
        std::string text;
        try {
            text = ReadFromFile();
        } catch (const Platform::FileError&) {
            Platform::SetFileAside(_path);
            throw;
        }
        return text.empty() ? std::nullopt : _dataConverter->Convert(std::string_view(text));
    }
    void Clear() override { TextFiles::Remove(_path); }

    std::string ReadFromFile() const { return TextFiles::Read(_path); }
    static Task<> SerializeDataAsync(std::string text, const std::string& path) {
        return TextFiles::WriteAsync(path, std::move(text));
    }

private:
    std::string _path;
    std::shared_ptr<const IDataConverter<T>> _dataConverter;
};

/// Keeps the object in an XML file.
template <class T>
class FileXmlPersistence final : public FilePersistence<T> {
public:
    FileXmlPersistence(const std::string& fileName, const std::string& folderName,
                       const std::string& extension = FilePathExtension::DEFAULT_EXTENSION)
        : FilePersistence<T>(std::make_shared<XmlConverter<T>>(), fileName, folderName, extension) {}
};

/// Keeps the object in a preference file, written before `Save` returns. A described `T` must be registered.
template <class T>
class PrefsPersistence final : public IPersistence<T> {
public:
    PrefsPersistence(std::string repositoryName, std::string categoryName)
        : _repositoryName(std::move(repositoryName)), _categoryName(std::move(categoryName)) {}

    /// None also for a stored value of another type.
    std::optional<T> Load() override {
        const Value stored = Store()[Key];
        const T* data = stored.Find<T>();
        return data ? std::optional(*data) : std::nullopt;
    }
    void Save(const T& data) override {
        Store().Set(Key, Value::Of(data));
        Store().Save();
    }
    void Clear() override {
        Prefs::Remove(_repositoryName, _categoryName);
        _data.reset();
    }

private:
    static constexpr const char* Key = "data";

    Prefs::Data& Store() { return _data ? *_data : _data.emplace(Prefs::Load(_repositoryName, _categoryName)); }

    std::optional<Prefs::Data> _data;
    std::string _repositoryName;
    std::string _categoryName;
};

enum class PersistenceType : std::uint8_t { None, JsonFile, TypedJsonFile, XmlFile, Prefs };

namespace PersistenceFactory {

/// A new store, which touches no file until it is used. Any type without a store of its own gives typed JSON.
template <class T>
std::unique_ptr<IPersistence<T>> Create(const std::string& name, const std::string& folder, PersistenceType type) {
    switch (type) {
        case PersistenceType::JsonFile:
            return std::make_unique<FilePersistence<T>>(std::make_shared<JsonConverter<T>>(), name, folder);
        case PersistenceType::XmlFile: return std::make_unique<FileXmlPersistence<T>>(name, folder);
        case PersistenceType::Prefs: return std::make_unique<PrefsPersistence<T>>(name, folder);
        default:
            return std::make_unique<FilePersistence<T>>(std::make_shared<TypedJsonConverter<T>>(true), name, folder);
    }
}

}  // namespace PersistenceFactory

/// A component with a store that it makes on first use.
template <class T>
class BasePersistenceContainer : public Component {
public:
    IPersistence<T>& Persistence() {
        if (!_persistence) _persistence = CreatePersistence();
        return *_persistence;
    }

protected:
    virtual std::unique_ptr<IPersistence<T>> CreatePersistence() = 0;

private:
    std::unique_ptr<IPersistence<T>> _persistence;
};

}  // namespace Morwick
