// The page's program: the module's entry. The page's script (app.js) loads the module and calls
// velmuran_start(); from then on the windows (web/windows) run on the DOM events the bridge hands
// in. No embind: its runtime would weigh more than the whole core.
#include "build_stamp.hpp"
#include "web/dom/dom.hpp"
#include "web/windows/form1_window.hpp"
#include "web/windows/web_texts.hpp"

#include <emscripten/emscripten.h>

#include <memory>

namespace velmuran::web {
namespace {

// The program's life in the page: started, ended with "&Ende" (its window goes, a line says so
// and offers to start it again), and started again.
class Program : public Listener {
public:
    void Start()
    {
        if (root_ == NoNode)
            root_ = ById("app");
        // The window drawn into the page is taken over only if this build drew it; after "&Ende"
        // there is none, and the window is made anew.
        window_ = std::make_unique<Form1Window>(root_, BuildStamp, [this] { End(); });
    }

    bool Handle(const Event& /*event*/) override
    {
        // "Wieder starten" was pressed.
        Later([this] {
            Remove(ended_);
            ended_ = NoNode;
            Start();
        });
        return true;
    }

private:
    void End()
    {
        // The window goes once the command that ended it is through.
        Later([this] {
            window_.reset();
            ended_ = Create("div", root_);
            AddClass(ended_, "ended");
            SetAttribute(ended_, "role", "status");
            SetText(Create("p", ended_), texts::Ended);
            const Node again = Create("button", ended_);
            SetAttribute(again, "type", "button");
            SetText(again, texts::StartAgain);
            Listen(again, Bit(EventType::Click), *this);
            Focus(again);
        });
    }

    Node root_ = NoNode;
    Node ended_ = NoNode;
    std::unique_ptr<Form1Window> window_;
};

Program program;

} // namespace
} // namespace velmuran::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void velmuran_start() { velmuran::web::program.Start(); }

} // extern "C"
