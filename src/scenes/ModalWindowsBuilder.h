#pragma once
// Builds the widget trees of the three modal windows (message, upgrade, reward), the currency
// card they show items with, and the hold-to-confirm graphic, wired as their templates bind them.
class Engine;
class CurrencyUI;
class RectTransform;
class RetentionGraphics;
class WindowMessage;
class WindowUpdate;
class WindowsReward;

namespace ModalWindowsBuilder {
// Inert templates, copied by the windows.
CurrencyUI* CurrencyCardTemplate(Engine& engine);
RetentionGraphics* RetentionTemplate(Engine& engine);

WindowMessage* BuildWindowMessage(Engine& engine, RectTransform* canvas, CurrencyUI* card);
WindowUpdate* BuildWindowUpdate(Engine& engine, RectTransform* canvas, CurrencyUI* card);
WindowsReward* BuildWindowsReward(Engine& engine, RectTransform* canvas, CurrencyUI* card);

// A canvas above the scene's own interface holding all three windows, hidden until opened.
RectTransform* BuildAll(Engine& engine);
}  // namespace ModalWindowsBuilder
