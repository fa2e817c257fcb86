/*
 * Answers the Java class "DeviceInfo" with facts about this machine, taken from Qt, `sysconf` and
 * the kernel's files under /sys and /proc. `DefineDesktopDeviceInfo` registers one closure per
 * fact, and apart from fixed answers and the identifier these look the fact up anew at each call.
 * Some facts return the bare value, others an object that carries it in a named field.
 * `InstallDeviceId` reads or makes the identifier under a lock shared by the whole process.
 */
#include "Platform/Desktop/DesktopDeviceInfo.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/UnkeptData.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Storage/Files.h"
#include "Runtime/Console.h"
#include "Runtime/Strings.h"

#include <QLocale>
#include <QSysInfo>
#include <QThread>
#include <QTimeZone>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace Platform {

namespace {

constexpr std::string_view MethodPrefix = "Corvane_Core_Platform_";
/// A phone's Android id: 64 bits in hexadecimal.
constexpr std::size_t DeviceIdBytes = 8;
/// Windows closer to square than this (width over height, or the other way) are a tablet's.
constexpr double PhoneAspectAtLeast = 1.5;

// Decides whether a stored identifier can be used again: exactly 16 hexadecimal digits, in either
// case. The parameter is `unsigned char` because `std::isxdigit` is undefined for negative values.
bool IsDeviceId(std::string_view text)
{
    return text.size() == DeviceIdBytes * 2 &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

/// The first line of a file of the kernel's, trimmed; empty when it is missing.
std::string FirstLine(const std::filesystem::path& file)
{
    const auto text = TryReadFile(file);
    if (!text) {
        return {};
    }
    // Without a line break `find` gives `npos`, and `substr` then takes the whole text.
    std::string line = text->substr(0, text->find('\n'));
    // Device-tree strings end in a NUL, which would otherwise become part of the model's name.
    std::erase(line, '\0');
    return Runtime::Trim(line);
}

std::string Manufacturer()
{
    std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    return vendor.empty() ? std::string("Generic") : vendor;
}

std::string Model()
{
    // Machines with DMI tables answer from the first file, boards described by a device tree from
    // the second. A missing or blank file moves on to the next, and the processor architecture is
    // the last resort.
    for (const char* file : {"/sys/class/dmi/id/product_name", "/proc/device-tree/model"}) {
        if (std::string model = FirstLine(file); !model.empty()) {
            return model;
        }
    }
    return "PC " + QSysInfo::currentCpuArchitecture().toStdString();
}

std::string OperatingSystem()
{
    return QSysInfo::prettyProductName().toStdString() + " / " + QSysInfo::kernelType().toStdString() + " " +
           QSysInfo::kernelVersion().toStdString();
}

// `sysconf` gives -1 for what it cannot tell, which becomes 0 here. Multiplying as doubles avoids
// overflowing a 32-bit `long`. For example, 4194304 pages of 4096 bytes make 16384 MB.
double MemoryMB()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? static_cast<double>(pages) * static_cast<double>(pageSize) / (1 << 20) : 0;
}

// Dividing the longer side by the shorter makes orientation irrelevant: 1024 x 768 gives 1.33, a
// tablet, and 1280 x 800 gives 1.6, a phone. Exactly 1.5 is a phone. Without an application or a
// real size the answer is false, which also avoids a division by zero.
bool IsTabletWindow()
{
    const auto application = Find<Application>();
    if (!application || application->Screen.Width <= 0 || application->Screen.Height <= 0) {
        return false;
    }
    const double width = application->Screen.Width;
    const double height = application->Screen.Height;
    return std::max(width, height) / std::min(width, height) < PhoneAspectAtLeast;
}

/// What the phone's class answers for most facts: a result object with the value in one field.
std::shared_ptr<JavaObject> Result(std::string field, JavaValue value)
{
    auto result = std::make_shared<JavaObject>();
    // Defined in every result, so that a caller that looks for an error first finds the field.
    result->DefineField("exceptionString", JavaValue());
    result->DefineField(std::move(field), std::move(value));
    return result;
}

} // namespace

std::string InstallDeviceId(const std::filesystem::path& dataFolder, bool* kept)
{
    if (kept) {
        *kept = true;
    }
    // Two first calls at once would otherwise each make an identifier, and the later write would
    // replace the one already handed out.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const std::filesystem::path file = dataFolder / DeviceIdFileName;
    if (const auto kept = TryReadFile(file)) {
        const std::string id = Runtime::Trim(*kept);
        // A file with any other content counts as missing and is overwritten below with a new
        // identifier.
        if (IsDeviceId(id)) {
            return id;
        }
    }
    // Eight bytes become 16 digits, the form that `IsDeviceId` accepts at the next start.
    std::string id = ToHex(RandomBytes(DeviceIdBytes));
    try {
        WriteFileAtomically(file, id);
    } catch (const FileException& error) {
        // The identifier is still returned. Only the caller holds it now, since another call would
        // find no usable file and make a different one.
        Console::Error("The device identifier is not kept beyond this run: " + std::string(error.what()));
        if (kept) {
            *kept = false;
        }
    }
    return id;
}

void DefineDesktopDeviceInfo(JavaBridge& bridge, const std::filesystem::path& dataFolder)
{
    JavaObject& device = bridge.DefineClass("DeviceInfo");
    // Both helpers use `device` by reference only while this function runs. The closures they
    // register own their answer and field name, as they are called long after it returns.
    const auto plain = [&device](std::string_view key, std::function<JavaValue()> answer) {
        device.DefineMethod(std::string(MethodPrefix) + std::string(key),
                            [answer = std::move(answer)](const JavaArguments&) { return answer(); });
    };
    const auto result = [&device](std::string_view key, std::string field, std::function<JavaValue()> answer) {
        device.DefineMethod(std::string(MethodPrefix) + std::string(key),
                            [field = std::move(field), answer = std::move(answer)](const JavaArguments&) {
                                return JavaValue(Result(field, answer()));
                            });
    };
    // The identifier is read once, so that every later fact reads without touching the disk.
    bool kept = true;
    const std::string id = InstallDeviceId(dataFolder, &kept);
    if (const auto unkept = Find<UnkeptData>(); unkept && !kept) {
        // A guest is known by this identifier: without it the next start signs in as a new one.
        unkept->Report();
    }
    // Captured by value, so every call gives the same identifier even when it could not be stored.
    result("AndroidId", "stringResult", [id] { return JavaValue(id); });
    // Measured at each call, so the answer follows a window that is resized.
    result("IsTablet", "boolResult", [] { return JavaValue(IsTabletWindow()); });
    result("CarrierName", "stringResult", [] { return JavaValue(std::string()); });
    result("ConnectionType", "stringResult", [] { return JavaValue(std::string("WIFI")); });
    result("DeviceMemoryMB", "doubleResult", [] { return JavaValue(MemoryMB()); });
    result("CPUArchitectureName", "stringResult",
           [] { return JavaValue(QSysInfo::currentCpuArchitecture().toStdString()); });
    // The count is converted because this result carries its number in a double field.
    result("CPUNumberOfLogicalCores", "doubleResult",
           [] { return JavaValue(static_cast<double>(QThread::idealThreadCount())); });
    // Where a phone's app keeps its files, which the device facts fall back on when the data folder cannot be
    // written to.
    bridge.CurrentActivity->DefineMethod("getFilesDir", [folder = dataFolder.string()](const JavaArguments&) {
        // Each call makes a new object, whose method keeps its own copy of the path.
        auto files = std::make_shared<JavaObject>();
        files->DefineMethod("getAbsolutePath", [folder](const JavaArguments&) { return JavaValue(folder); });
        return JavaValue(files);
    });
    plain("OperatingSystem", [] { return JavaValue(OperatingSystem()); });
    plain("Manufacturer", [] { return JavaValue(Manufacturer()); });
    plain("DeviceModel", [] { return JavaValue(Model()); });
    plain("LocaleCode", [] { return JavaValue(QLocale::system().name().toStdString()); });
    plain("TimeZone", [] { return JavaValue(QTimeZone::systemTimeZoneId().toStdString()); });
}

} // namespace Platform
