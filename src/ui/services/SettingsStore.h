#pragma once

#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace ui {

// The per-user store of text values under one application name and one section.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The text under the key, or nothing when the store lacks the key.
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual void write(const QString& key, const QString& value) = 0;
    // Makes every write durable; false when the store could not be written.
    virtual bool sync() = 0;
    // Where the values live, to tell the player when something goes wrong.
    virtual QString location() const = 0;

    // A read that yields the caller's default for a missing key.
    QString read(const QString& key, const QString& fallback) {
        return read(key).value_or(fallback);
    }
};

// The real store: QSettings, native format, user scope, application "verdal",
// section "morvane" ($XDG_CONFIG_HOME/verdal.conf on Linux).
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();
    ~QtSettingsStore() override;
    std::optional<QString> read(const QString& key) override;
    void write(const QString& key, const QString& value) override;
    bool sync() override;
    QString location() const override;

private:
    void open();
    void rebuildDamagedFile();
    std::unique_ptr<QSettings> settings_;
};

SettingsStore& settingsStore();
SettingsStore* installSettingsStore(SettingsStore* store);

} // namespace ui
