/*
 * Turns scroll content into pages and keeps it eased onto the selected one. OnUpdate turns the
 * scroll rect's drag state into begin and end calls, runs Init when the number of active pages has
 * changed, then eases the content and advances auto play. Page changes pass through ComputePage,
 * which clamps selectPage, derives the target position and raises OnPageUpdateEvent. The tab
 * listens to that event and redraws its dots from totalPage and selectPage.
 */
#include "ui/widgets/ui_page_view.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/log.h"
#include "framework/extensions/transform_extensions.h"

namespace larder {

void UIPageView::OnCreate() {
  scrollRect = Host().Get<engine::ScrollRect>();
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->Enabled()) {
    engine::Log::Warning("PageView Component Need Activity ScrollRect !");
    SetEnabled(false);
    return;
  }
  scroll->vertical = false;
  // With elasticity and inertia off, the easing in OnUpdate decides where the content goes after a
  // release.
  scroll->elasticity = 0;
  scroll->inertia = false;
  scroll->horizontal = _interactable;
  engine::Node* content = scroll->content.Get();
  if (!content) return;
  for (const auto& c : content->Components()) {
    if (dynamic_cast<engine::LayoutGroup*>(c.get()) || dynamic_cast<engine::ContentSizeFitter*>(c.get())) {
      GetWorld().Destroy(*c);
    }
  }
  auto& row = content->Add<engine::HorizontalLayout>();
  row.controlChildHeight = row.forceExpandHeight = true;
  row.controlChildWidth = row.forceExpandWidth = false;
  row.childAlignment = engine::Alignment::MiddleLeft;
  auto& fit = content->Add<engine::ContentSizeFitter>();
  fit.fitWidth = true;
  fit.fitHeight = false;
}

void UIPageView::SetInteractable(bool value) {
  _interactable = value;
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->horizontal = value;
}

int UIPageView::ActivePages() const {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Node* content = scroll ? scroll->content.Get() : nullptr;
  if (!content) return 0;
  int n = 0;
  // The condition adds 0 or 1, so hidden pages and those being destroyed don't count.
  for (const auto& child : content->Children()) n += child->ActiveSelf() && !child->IsDestroying();
  return n;
}

void UIPageView::Init() {
  rectSize = Host().Size();
  // With no size yet, returning before totalPage is updated leaves the counts different, so
  // OnUpdate tries again on the next frame.
  if (rectSize.x == 0 || rectSize.y == 0) return;
  engine::Node* content = scrollRect->content.Get();
  for (const auto& child : content->Children()) child->SetSize(rectSize);
  totalPage = ActivePages();
  ComputePage();
}

void UIPageView::ComputePage() {
  if (rectSize.x == 0 || rectSize.y == 0) return;
  selectPage = totalPage == 0 ? 0 : std::clamp(selectPage, 1, totalPage);
  // Page 1 rests at 0 and later pages need the content further left: at width 1000, page 3 gives
  // 1000 * (1 - 3) = -2000.
  targetHorizontalPosition = rectSize.x * static_cast<float>(1 - selectPage);
  OnPageUpdateEvent.Invoke();
}

void UIPageView::OnUpdate() {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Node* content = scroll ? scroll->content.Get() : nullptr;
  if (!content) return;
  const bool dragging = scroll->Dragging();
  if (dragging && !wasDragging_) OnBeginDrag();
  if (!dragging && wasDragging_) OnEndDrag();
  wasDragging_ = dragging;
  if (totalPage != ActivePages()) Init();
  const float dt = GetWorld().Time().DeltaTime();
  if (!isDrag && totalPage > 0) {
    const float x = content->LocalPosition().x;
    // Covers a share of the remaining distance, about 8% at 1/60 s and smooting 5. The clamp keeps
    // a long frame from overshooting.
    content->SetLocalPosition({x + (targetHorizontalPosition - x) * std::clamp(dt * smooting, 0.0f, 1.0f), 0, 0});
  }
  if (autoPlay && totalPage > 0) {
    if (isDrag) {
      count = 0;
    } else {
      count += dt;
      if (count >= autoPlaySeconds) {
        count = 0;
        // The 0 set after the last page is raised to 1 by ComputePage, so play starts over at the
        // first page.
        selectPage = selectPage + 1 > totalPage ? 0 : selectPage + 1;
        ComputePage();
      }
    }
  }
}

void UIPageView::OnEndDrag() {
  isDrag = false;
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Node* content = scroll ? scroll->content.Get() : nullptr;
  if (!content || rectSize.x == 0 || rectSize.y == 0) return;
  const float x = content->LocalPosition().x;
  const float t = rectSize.x * static_cast<float>(1 - selectPage);
  // At width 1000, limit 0.3 and page 2, t is -1000. A release at -1400 gives t - x = 400, above
  // 300, and turns to page 3; a shorter drag keeps the page and the easing brings it back.
  if (std::abs(t - x) > rectSize.x * limit) {
    selectPage += t - x < 0 ? -1 : 1;
    ComputePage();
  }
}

void UIPageView::MoveLeft(bool loop) {
  ++selectPage;
  if (selectPage > totalPage) selectPage = loop ? 1 : totalPage;
  ComputePage();
}

void UIPageView::MoveRight(bool loop) {
  --selectPage;
  if (selectPage < 1) selectPage = loop ? totalPage : 1;
  ComputePage();
}

void UIPageTab::OnStart() {
  if (UIPageView* view = uiPageView.Get()) {
    engine::Ref<UIPageTab> self(this);
    view->OnPageUpdateEvent.AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
  }
  // Draws once here, because an update raised before the listener was added went unheard.
  UpdateUI();
}

void UIPageTab::UpdateUI() {
  UIPageView* view = uiPageView.Get();
  if (!view) return;
  if (static_cast<int>(pageTabItems.size()) != view->totalPage) {
    TransformExtensions::ClearChilds(Host());
    pageTabItems.clear();
    for (int i = 0; i < view->totalPage && pageTabItemPrefab; ++i) {
      engine::Node& dot = GetWorld().Instantiate(Host(), pageTabItemPrefab, "dot");
      pageTabItems.emplace_back(dot.GetInChildren<UIPageTabItem>(true));
    }
  }
  for (size_t i = 0; i < pageTabItems.size(); ++i) {
    // Pages count from 1 and dots from 0, hence the + 1.
    if (UIPageTabItem* item = pageTabItems[i].Get(); item && item->hlight) {
      item->hlight->SetActive(view->selectPage == static_cast<int>(i) + 1);
    }
  }
}

}  // namespace larder
