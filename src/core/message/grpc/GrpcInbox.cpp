#include "core/message/grpc/GrpcInbox.h"

#include <vector>

#include "core/Global.h"

GrpcInbox::GrpcInbox(Poster poster) : poster_(std::move(poster)) {}

void GrpcInbox::push(Event event) {
    std::unique_lock lock(mutex_);
    events_.push_back(std::move(event));
    if (drainPosted_) return;
    drainPosted_ = true;
    lock.unlock();
    post();
}

void GrpcInbox::post() {
    std::weak_ptr<GrpcInbox> weak = weak_from_this();
    poster_([weak] {
        if (auto self = weak.lock()) self->drain();
    });
}

void GrpcInbox::setHandler(Handler handler) {
    handler_ = handler ? std::make_shared<Handler>(std::move(handler)) : nullptr;
}

void GrpcInbox::setBatch(int batch) {
    std::lock_guard lock(mutex_);
    batch_ = batch > 0 ? batch : 1;
}

void GrpcInbox::drain() {
    std::vector<Event> batch;
    bool more = false;
    {
        std::lock_guard lock(mutex_);
        while (!events_.empty() && static_cast<int>(batch.size()) < batch_) {
            batch.push_back(std::move(events_.front()));
            events_.pop_front();
        }
        more = !events_.empty();
        drainPosted_ = more;
    }
    if (more) post();
    for (const Event& event : batch) {
        // Held for the call: the handler may close the inbox from inside.
        std::shared_ptr<Handler> handler = handler_;
        if (!handler) return;
        tryCall(*handler, event);
    }
}
