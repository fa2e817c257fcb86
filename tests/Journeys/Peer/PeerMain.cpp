// The desktop program as a journey's second player runs it: on the data folder and settings given on the command line,
// offscreen, on a clock that the journey moves. Each line on the standard input is one command, its words separated
// by tabs; each answer is one line on the standard output that starts with the answer mark, so that whatever else the
// program prints there is told apart.
//
//   frame ELAPSED UTC             moves the clock to those readings (in ticks) and runs one frame
//   launch | quit                 starts or ends the program; the data folder stays
//   find VIEW FIELD LABEL TEXT    "at X Y REACHES" for the item that the query names, or "none"
//   text VIEW FIELD LABEL         "text T": the text of the item's LABEL, or of the item itself
//   press X Y | release X Y | move X Y
//   key NAME                      escape, return or select-all
//   type TEXT                     the characters, one key each
//   show                          shows the window, in which Qt's lists lay out their rows
//   keep FILE                     writes the window's picture into FILE
//   exit                          answers with a "warning W" line for each QML warning, then "ok", and ends

#include "Core/View/Concrete/Startup/GameScene.h"
#include "Journeys/Screen/JourneyScreen.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/DesktopOptions.h"
#include "Platform/Quick/DesktopSession.h"
#include "Runtime/SteppedClock.h"
#include "sandbox/Plugins/BillingPlugin.h"
#include "sandbox/Plugins/StandInStore.h"

#include <QQuickItem>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view AnswerMark = "@peer ";

std::vector<QString> Words(const std::string& line)
{
    std::vector<QString> words;
    for (const QString& word : QString::fromStdString(line).split('\t'))
        words.push_back(word);
    return words;
}

void Answer(const std::string& text)
{
    std::cout << AnswerMark << text << '\n' << std::flush;
}

class Peer
{
public:
    Peer(std::filesystem::path data, std::filesystem::path settings) :
        _data(std::move(data)), _settings(std::move(settings))
    {}

    /// False once the journey asks the program to end.
    bool Run(const std::vector<QString>& words)
    {
        const auto at = [&](std::size_t index) { return index < words.size() ? words[index] : QString(); };
        const QString& command = words.front();
        if (command == "frame") {
            _clock->Advance(Runtime::TimeSpan::FromTicks(at(1).toLongLong()) - _clock->Elapsed());
            _clock->SetUtcNow(Runtime::DateTime::FromTicks(at(2).toLongLong(), Runtime::DateTimeKind::Utc));
            Journeys::RunClientFrame(_session.get());
            Answer("ok");
        } else if (command == "launch") {
            Launch();
            Answer("ok");
        } else if (command == "quit") {
            _session.reset();
            _store.reset();
            Answer("ok");
        } else if (command == "find") {
            const QQuickItem* item = Find({at(1), at(2), at(3), at(4)});
            const QPointF middle = item ? Journeys::Middle(*item) : QPointF();
            Answer(item ? "at\t" + std::to_string(middle.x()) + "\t" + std::to_string(middle.y()) + "\t" +
                              (Journeys::Reaches(*item) ? "1" : "0")
                        : "none");
        } else if (command == "text") {
            Answer("text\t" + Journeys::TextOf(Find({at(1), at(2)}), at(3)).toStdString());
        } else if (command == "press" || command == "release" || command == "move") {
            Pointer(command, QPoint(qRound(at(1).toDouble()), qRound(at(2).toDouble())));
            Answer("ok");
        } else if (command == "key") {
            Key(at(1));
            Answer("ok");
        } else if (command == "type") {
            if (_session)
                for (const QChar character : at(1))
                    QTest::keyClick(&_session->Window().Window(), character.toLatin1());
            Answer("ok");
        } else if (command == "show") {
            if (_session)
                _session->Window().Window().show();
            Answer("ok");
        } else if (command == "keep") {
            if (_session)
                _session->Window().Grab().save(at(1));
            Answer("ok");
        } else if (command == "exit") {
            Exit();
            return false;
        } else {
            Answer("error\tunknown command " + command.toStdString());
        }
        return true;
    }

private:
    void Launch()
    {
        if (_session)
            return;
        _session = std::make_unique<Platform::DesktopSession>(
            Platform::DesktopOptions{.DataFolder = _data, .SettingsOverride = _settings}, _clock);
        _session->Start([this] {
            _store = Sandbox::DefineStandInStore(_data);
            Quadrel::Core::StartGame().Forget();
        });
        Journeys::RunClientFrame(_session.get());
    }

    QQuickItem* Find(const Journeys::ItemQuery& query) const
    {
        return _session ? Journeys::FindShown(_session->Window().Window().contentItem(), query) : nullptr;
    }

    void Pointer(const QString& what, QPoint at)
    {
        if (!_session)
            return;
        auto& window = _session->Window().Window();
        if (what == "press")
            QTest::mousePress(&window, Qt::LeftButton, {}, at);
        else if (what == "release")
            QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
        else
            QTest::mouseMove(&window, at, 10);
    }

    void Key(const QString& name)
    {
        if (!_session)
            return;
        auto& window = _session->Window().Window();
        if (name == "escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else if (name == "return")
            QTest::keyClick(&window, Qt::Key_Return);
        else if (name == "select-all")
            QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    }

    void Exit()
    {
        std::vector<std::string> problems;
        if (_session)
            if (const auto texts = Platform::Find<Platform::Localization>())
                for (const auto& term : texts->MissingTerms())
                    problems.push_back("no text for the key " + term);
        _session.reset();
        _store.reset();
        for (const auto& warning : Journeys::StopCollectingQmlWarnings())
            problems.push_back("QML warning: " + warning);
        for (const auto& problem : problems)
            Answer("warning\t" + problem);
        Answer("ok");
    }

    std::filesystem::path _data;
    std::filesystem::path _settings;
    std::shared_ptr<Runtime::SteppedClock> _clock = std::make_shared<Runtime::SteppedClock>();
    std::unique_ptr<Platform::DesktopSession> _session;
    std::unique_ptr<Sandbox::BillingPlugin> _store;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: journeys_peer DATA_FOLDER SETTINGS_FILE\n";
        return 2;
    }
    Journeys::OffscreenApplication("journeys_peer");
    Journeys::StartCollectingQmlWarnings();
    Peer peer(argv[1], argv[2]);
    std::string line;
    while (std::getline(std::cin, line))
        if (!line.empty() && !peer.Run(Words(line)))
            break;
    std::cout.flush();
    // Qt's application is never torn down (see `OffscreenApplication`), so the program ends without the static
    // destructors.
    std::_Exit(0);
}
