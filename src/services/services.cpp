/*
 * Registers scene components under the names that scene files use, and resets the services one by
 * one. A service that gains state to drop between runs needs its own line in `resetServices`.
 */
#include "services/services.h"

#include "engine/scene/component_types.h"
#include "services/analytics.h"
#include "services/cross_promo.h"
#include "services/feedback_form.h"
#include "services/localization.h"
#include "services/new_content_checker.h"
#include "services/notifications.h"
#include "services/rate.h"
#include "services/settings.h"
#include "services/social_platform.h"
#include "services/trello.h"

namespace tambrel {

void addServiceComponents(ComponentTypes& types) {
    types.add<FeedbackUI>("FeedbackUI");
    types.add<FeedbackTester>("FeedbackTester");
}

void resetServices() {
    Analytics::reset();
    CrossPromo::reset();
    Localization::reset();
    NewContentChecker::reset();
    Notifications::reset();
    Rate::reset();
    Settings::reset();
    SocialPlatform::reset();
    Trello::reset();
}

}  // namespace tambrel
