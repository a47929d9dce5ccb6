/*
 * Keeps credentials in one text file, each secret sealed with AES-GCM under a key hashed from a
 * fixed label, the installation binding and 32 random bytes kept in a separate key file. The
 * constructor moves a key file found beside the sealed file, then load reads the key and the
 * sealed file. It refuses the file when the file is not in the sealed format, is bound to another
 * digest, or holds entries that no key can open. A refused file is never overwritten: the first
 * store or erase moves it aside and drops its entries. The random key part is created only on the
 * first store. Each change rewrites the whole file, and one mutex guards all the state.
 */
#include "kelvane/secrets/sealed_file_store.h"

#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "crypto.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "key_file.h"
#include "owner_files.h"
#include "sealed_format.h"

namespace kelvane::secrets {

namespace {

// Mixed into every installation's key; changing it makes every sealed file unreadable.
constexpr std::string_view kKeyLabel = "kelvane sealed credential key v1.0";
// Any edit that changes the label's length stops the build here.
static_assert(kKeyLabel.size() == 34);

void logWarning(std::string_view message) {
    core::Logger::instance().log(core::LogLevel::warning, "secrets", message);
}

// Takes the first line of the first candidate file whose first line is not blank, trimmed of
// spaces, tabs, CR and LF; for example "  abc \n" gives "abc". It returns an empty string when
// neither file qualifies, so the binding then ends in a bare newline.
std::string machineId() {
    for (const char* name : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        auto text = readWholeFile(name);
        if (!text) continue;
        std::string_view line(*text);
        line = line.substr(0, line.find('\n'));
        constexpr std::string_view blanks = " \t\r\n";
        auto first = line.find_first_not_of(blanks);
        if (first == std::string_view::npos) continue;
        auto last = line.find_last_not_of(blanks);
        return std::string(line.substr(first, last - first + 1));
    }
    return {};
}

class SealedFileStore final : public ICredentialStore {
public:
    SealedFileStore(std::filesystem::path file, std::string binding, std::filesystem::path keyFile)
        : file_(std::move(file)),
          keyFile_(keyFile.empty() ? file_.parent_path() / kKeyFileName : std::move(keyFile)),
          binding_(std::move(binding)),
          bindingDigest_(toHex(sha256(binding_))) {
        // Runs only when the key lives somewhere else: a key file beside the sealed file is moved
        // to keyFile_ if nothing is there yet. A failed move is logged and is not fatal; load then
        // finds no key at keyFile_.
        if (const auto beside = file_.parent_path() / kKeyFileName; beside != keyFile_ && !moveOnce(beside, keyFile_))
            logWarning("the credential key file could not be moved to " + keyFile_.string());
        load();
    }

    ~SealedFileStore() override {
        // Overwrites the derived key bytes before the optional is destroyed with the object.
        if (key_) wipe(key_->data(), key_->size());
    }

    std::optional<std::string> password(const std::string& key) const override {
        std::string secret;
        if (fetch(key, secret) != SecretStatus::ok) return std::nullopt;
        return secret;
    }

    bool available() const override {
        std::lock_guard guard(lock_);
        return usable_;
    }

    SecretStatus fetch(const std::string& key, std::string& out) const override {
        std::lock_guard guard(lock_);
        // A refused file is never opened, so every name reads as denied rather than notFound.
        if (refused_) return SecretStatus::denied;
        auto found = entries_.find(key);
        if (found == entries_.end()) return SecretStatus::notFound;
        if (!key_) return SecretStatus::denied;
        // The key name is the associated data, so an entry copied under another name fails to
        // authenticate and reads as denied.
        auto secret = openAesGcm(*key_, found->second.iv, key, found->second.sealed);
        if (!secret) return SecretStatus::denied;
        out = std::move(*secret);
        return SecretStatus::ok;
    }

    SecretStatus store(const std::string& key, const std::string& secret) override {
        std::lock_guard guard(lock_);
        // The set-aside runs before a key file may be created; if either step fails, available()
        // reports false until a later write succeeds.
        if (!setAsideRefusedFile() || !ensureKey()) {
            usable_ = false;
            return SecretStatus::failed;
        }
        // A fresh random IV is drawn for every seal, including when an existing name is resealed,
        // so the same IV is not reused under one key.
        SealedEntry entry{Bytes(kIvBytes), {}};
        if (!randomBytes(entry.iv)) return SecretStatus::failed;
        auto sealed = sealAesGcm(*key_, entry.iv, key, secret);
        if (!sealed) return SecretStatus::failed;
        entry.sealed = std::move(*sealed);
        entries_.insert_or_assign(key, std::move(entry));
        return write();
    }

    SecretStatus erase(const std::string& key) override {
        std::lock_guard guard(lock_);
        // When the name was absent, nothing is moved or written.
        if (entries_.erase(key) == 0) return SecretStatus::notFound;
        if (!setAsideRefusedFile()) {
            usable_ = false;
            return SecretStatus::failed;
        }
        return write();
    }

private:
    void load() {
        KeyFileRead keyRead = readKeyFile(keyFile_);
        // A damaged key file is remembered so that ensureKey moves it aside before creating a new
        // one in its place.
        keyDamaged_ = keyRead.state == KeyFileState::damaged;
        if (keyRead.state == KeyFileState::present) deriveKey(keyRead.secret);
        // The raw bytes are wiped whatever the state; only the derived key is kept.
        wipe(keyRead.secret.data(), keyRead.secret.size());

        auto text = readWholeFile(file_);
        // With no readable file, the store starts empty and unrefused.
        if (!text) return;
        SealedContents contents = parseSealedText(*text, bindingDigest_);
        entries_ = std::move(contents.entries);
        if (contents.verdict == SealedVerdict::notOurs) {
            logWarning("the sealed credential file is not one of ours");
            refused_ = true;
        } else if (contents.verdict == SealedVerdict::otherInstallation) {
            logWarning("the sealed credential file belongs to another installation");
            refused_ = true;
        } else if (!key_ && !entries_.empty()) {
            logWarning(
                "the key of the sealed credential file is missing or damaged; its secrets cannot be opened");
            refused_ = true;
        }
    }

    // The key is SHA-256 of the label, an LF, the binding and the 32 random bytes. The binding
    // itself joins the installation id and the machine id with an LF, so the same key file paired
    // with another id derives a different key.
    void deriveKey(const Key& secret) {
        std::string material;
        material.reserve(kKeyLabel.size() + 1 + binding_.size() + secret.size());
        material.append(kKeyLabel).append("\n").append(binding_);
        material.append(reinterpret_cast<const char*>(secret.data()), secret.size());
        key_ = sha256(material);
        // The reserve call keeps the material in a single allocation, so growth leaves no earlier
        // copy of the secret behind; this buffer is then wiped.
        wipe(material.data(), material.size());
    }

    // A file this store may not read is kept under another name, never overwritten: it may hold
    // secrets that another installation, or a restored key file, can still open.
    bool setAsideRefusedFile() {
        if (!refused_) return true;
        std::error_code error;
        // symlink_status lets a link at this path count as present and be moved itself; an error
        // reads as absent, and then nothing is moved.
        if (std::filesystem::exists(std::filesystem::symlink_status(file_, error))) {
            auto aside = moveAside(file_);
            if (!aside) {
                logWarning(
                    "the refused sealed credential file could not be moved aside; nothing was written");
                return false;
            }
            logWarning("the refused sealed credential file was moved aside to " + aside->string());
        }
        // What was read from it cannot be opened with this store's key; it is kept in the moved file.
        entries_.clear();
        refused_ = false;
        return true;
    }

    // The random part of the key is drawn when the first secret is sealed.
    bool ensureKey() {
        if (key_) return true;
        // The result of making the folders is not checked; a missing folder shows up as a failed
        // create below.
        core::makeOwnerOnlyDirectories(keyFile_.parent_path());
        std::error_code error;
        // Only a key file that was read as damaged is moved; a missing key file is simply created.
        if (keyDamaged_ && std::filesystem::exists(std::filesystem::symlink_status(keyFile_, error))) {
            auto aside = moveAside(keyFile_);
            if (!aside) {
                logWarning("the damaged credential key file could not be moved aside");
                return false;
            }
            logWarning("the damaged credential key file was moved aside to " + aside->string());
        }
        keyDamaged_ = false;
        Key secret{};
        if (!randomBytes(secret)) return false;
        // Creation never replaces an existing file, so when two processes race here only one key
        // is written, and the other reads it back.
        auto outcome = createOwnerOnly(
            keyFile_, std::string_view(reinterpret_cast<const char*>(secret.data()), secret.size()));
        if (outcome == CreateOutcome::exists) {
            // Another process made it first; use its key.
            KeyFileRead keyRead = readKeyFile(keyFile_);
            if (keyRead.state == KeyFileState::present) secret = keyRead.secret;
            wipe(keyRead.secret.data(), keyRead.secret.size());
            // A file that exists but does not hold a full key leaves this store without a key, and
            // the call fails.
            if (keyRead.state != KeyFileState::present) outcome = CreateOutcome::failed;
        }
        if (outcome == CreateOutcome::failed) {
            wipe(secret.data(), secret.size());
            logWarning("the credential key file could not be created");
            return false;
        }
        deriveKey(secret);
        wipe(secret.data(), secret.size());
        return true;
    }

    SecretStatus write() {
        // A folder that cannot be made shows as a failure to create the temporary file.
        core::makeOwnerOnlyDirectories(file_.parent_path());
        core::ReplaceOptions options;
        options.temporarySuffix = ".writing";
        // The whole file is rebuilt from the map in key order and written through a temporary file
        // ending in ".writing".
        auto outcome = core::replaceFile(file_, sealedText(bindingDigest_, entries_), options);
        if (!outcome.ok) {
            // The warning is logged only when the store goes from usable to unusable, so repeated
            // failures log once.
            if (usable_) logWarning("the sealed credential file could not be written: " + outcome.error);
            usable_ = false;
            return SecretStatus::failed;
        }
        // A successful write is what makes available() true again after a failure.
        usable_ = true;
        refused_ = false;
        return SecretStatus::ok;
    }

    const std::filesystem::path file_;
    const std::filesystem::path keyFile_;
    const std::string binding_;
    const std::string bindingDigest_;
    // Empty until a key file is read or created; it holds the derived key, not the bytes of the
    // file.
    std::optional<Key> key_;
    bool keyDamaged_ = false;
    mutable std::mutex lock_;
    SealedEntries entries_;
    // Becomes false when a set-aside, a key creation or a write fails; this is the value
    // available() reports.
    bool usable_ = true;
    bool refused_ = false;
};

}  // namespace

std::unique_ptr<ICredentialStore> makeSealedFileStore(std::filesystem::path file, std::string binding,
                                                      std::filesystem::path keyFile) {
    // The constructor already moves and reads files, so the store is fully loaded when it is
    // returned.
    return std::make_unique<SealedFileStore>(std::move(file), std::move(binding), std::move(keyFile));
}

// For an installation id "abc" on a machine whose id is "123", this gives "abc\n123"; the store
// hashes that text for the file's binding line.
std::string sealedBinding(std::string_view installationId) {
    std::string binding(installationId);
    binding.append("\n").append(machineId());
    return binding;
}

}  // namespace kelvane::secrets
