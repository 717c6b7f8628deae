/*
 * Hands tasks out in arrival order, moving ownership of each one in and then out to the caller.
 */
#include "game/picnic/TaskSystem.h"

void TaskSystem::AddTask(std::unique_ptr<Task> task) {
    taskList.push_back(std::move(task));
}

std::unique_ptr<TaskSystem::Task> TaskSystem::RequestNextTask() {
    if (taskList.empty()) return nullptr;
    std::unique_ptr<Task> next = std::move(taskList.front());
    taskList.erase(taskList.begin());
    return next;
}
